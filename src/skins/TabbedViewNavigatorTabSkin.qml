import QtQuick
import Norlet.Controls

// One tab of the tab bar: icon over caption, lit when selected, shaded while
// pressed, faded when disabled.
Item {
    id: skin
    property string label
    property url icon
    property bool selected: false
    property bool down: false

    Rectangle {
        objectName: "selection"
        anchors.fill: parent
        anchors.topMargin: 1
        visible: skin.selected
        color: Theme.tabSelected
    }
    Rectangle {
        anchors.fill: parent
        visible: skin.down
        color: Theme.chromePressed
    }
    Column {
        anchors.centerIn: parent
        spacing: 2
        opacity: skin.enabled ? (skin.selected ? 1 : 0.75) : 0.35
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: skin.icon.toString() !== ""
            source: skin.icon
            sourceSize: Qt.size(22, 22)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: skin.label
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.bold: skin.selected
            color: Theme.textOnPrimary
        }
    }
    // A thin seam between neighbouring tabs.
    Rectangle {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 1
        height: parent.height - 16
        color: Theme.chromeHighlight
    }
}
