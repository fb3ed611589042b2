import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

// A row of two or more exclusive choices in one rounded bar.
//   SegmentedBar { choices: ["On", "Off"]; selectedIndex: 0; onPicked: (i) => ... }
// selectedIndex -1 selects nothing; a disabled bar shows its choice and takes no taps.
Item {
    id: root
    objectName: "segmentedBar"

    property var choices: []
    property int selectedIndex: -1
    signal picked(int index)

    implicitWidth: 240
    implicitHeight: Theme.buttonHeight
    opacity: enabled ? 1 : 0.5

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 10
        color: Theme.surface
        border.color: Theme.primary
        border.width: 1
        clip: true

        Row {
            anchors.fill: parent
            Repeater {
                model: root.choices
                AbstractButton {
                    id: segment
                    required property int index
                    required property var modelData
                    readonly property bool selected: index === root.selectedIndex
                    objectName: "segment" + index
                    width: root.width / Math.max(1, root.choices.length)
                    height: root.height
                    checkable: false
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: String(modelData)
                    Accessible.checked: selected
                    Accessible.onPressAction: segment.clicked()
                    Accessible.onToggleAction: segment.clicked()
                    onClicked: root.picked(index)

                    background: Rectangle {
                        color: segment.selected ? Theme.primary : (segment.down ? Theme.primaryLight : Theme.clear)
                        // Keeps the bar's outer corners round where the fill touches them.
                        radius: (segment.index === 0 || segment.index === root.choices.length - 1) ? frame.radius - 1 : 0
                        Rectangle {
                            visible: root.choices.length > 1 && segment.selected
                            width: parent.radius
                            height: parent.height
                            x: segment.index === 0 ? parent.width - width : 0
                            color: parent.color
                        }
                    }
                    contentItem: Text {
                        text: String(segment.modelData)
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                        color: segment.selected ? Theme.textOnPrimary : Theme.primary
                    }
                }
            }
        }
        Repeater {
            model: Math.max(0, root.choices.length - 1)
            Rectangle {
                required property int index
                x: (index + 1) * root.width / root.choices.length
                width: 1
                height: root.height
                color: Theme.primary
            }
        }
    }
}
