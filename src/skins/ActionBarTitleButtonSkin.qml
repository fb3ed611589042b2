import QtQuick
import Norlet.Controls

// Skin of a title-area button: background, caption, and a shade over both
// only in the "down" state; "over" and "disabled" look like "up".
Item {
    id: skin
    property string label
    readonly property alias labelDisplay: labelDisplay

    implicitWidth: Math.ceil(labelDisplay.implicitWidth) + 2 * Theme.margin
    state: "up"
    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "disabled" },
        State { name: "down"; PropertyChanges { target: overlay; visible: true } }
    ]

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius / 2
        color: Theme.clear
        border.color: Theme.chromeHighlight
        border.width: 1
    }
    Text {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.fill: parent
        leftPadding: Theme.margin
        rightPadding: Theme.margin
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: skin.label
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.bold: true
        color: Theme.textOnPrimary
    }
    Rectangle {
        id: overlay
        objectName: "overlay"
        anchors.fill: parent
        radius: Theme.radius / 2
        visible: false
        color: Theme.chromePressed
    }
}
