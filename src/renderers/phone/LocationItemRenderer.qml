import QtQuick
import Norlet.Controls

// A row naming a location (LocationListItem): the bold name, word-wrapped,
// and for a shared location "Owner: " with the owner below; a chevron at the
// right. The uses set colours only.
Item {
    id: root

    property string label
    property string message

    property bool selected: false
    property int marginLeft: Theme.margin
    property int marginRight: Theme.margin
    property int marginTop: 12
    property int marginBottom: 12
    property int gap: Theme.spacing
    property int verticalGap: 2
    property real verticalAlign: 0.5
    property color backgroundColor: Theme.surface
    property color pressedColor: Theme.rowPressed
    property color selectedColor: Theme.rowPressed

    readonly property bool pressed: tap.pressed
    readonly property bool highlighted: pressed || selected
    signal clicked()

    readonly property real innerHeight: height - marginTop - marginBottom
    readonly property real textWidth: Math.max(0, width - marginLeft - marginRight - chevron.width - gap)
    readonly property real blockHeight: labelDisplay.height + messageDisplay.height
                                        + (label.length > 0 && message.length > 0 ? verticalGap : 0)
    implicitHeight: blockHeight + marginTop + marginBottom

    Accessible.role: Accessible.ListItem
    Accessible.name: message.length ? label + ", " + message : label
    Accessible.onPressAction: root.clicked()

    Rectangle {
        anchors.fill: parent
        color: root.pressed ? root.pressedColor : root.selected ? root.selectedColor : root.backgroundColor
    }

    ThemedText {
        id: labelDisplay
        x: root.marginLeft
        y: Math.round(root.verticalAlign * (root.innerHeight - root.blockHeight)) + root.marginTop
        width: root.textWidth
        height: root.textWidth > 0 ? implicitHeight : 0
        text: root.label
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontBody + 1
        font.bold: true
        color: root.highlighted ? Theme.textOnPrimary : Theme.textPrimary
    }
    ThemedText {
        id: messageDisplay
        x: labelDisplay.x
        y: labelDisplay.y + labelDisplay.height + (root.label.length > 0 && root.message.length > 0 ? root.verticalGap : 0)
        width: root.textWidth
        height: root.textWidth > 0 && text.length > 0 ? implicitHeight : 0
        visible: text.length > 0
        text: root.message
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontSmall + 1
        color: root.highlighted ? Theme.textOnPrimary : Theme.textSecondary
    }
    Image {
        id: chevron
        x: root.width - width - root.marginRight
        y: Math.round(0.5 * (root.innerHeight - height)) + root.marginTop
        source: "qrc:/com/norlet/images/decorator.svg"
        sourceSize: Qt.size(10, 16)
    }
    Rectangle {
        anchors.left: labelDisplay.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.divider
        visible: !root.highlighted
    }
    TapHandler {
        id: tap
        onTapped: root.clicked()
    }
}
