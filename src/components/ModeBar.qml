import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

// The mode picker shown in the control screen's mode callout.
//   ModeBar {
//       dataProvider: ["Off", "Heat", "Cool", "Auto"]   // the buttons' labels
//       selectedIndex: 1                                 // the button shown as selected
//       onChanging: (event) => { ... event.newIndex ... } // a pick; event.preventDefault() keeps the old one
//   }
//   mode_changingHandler(event): raises `changing` again from the ModeBar with the same event
//   title: "Mode"
Page {
    id: root
    objectName: "modeBarView"

    property var dataProvider: []
    property alias selectedIndex: logic.selectedIndex

    signal changing(IndexChangeEvent event)

    function mode_changingHandler(event) { root.changing(event) }

    title: qsTr("Mode")
    implicitWidth: 285
    implicitHeight: 35
    width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
    padding: 0
    background: Item {}
    font.family: Theme.fontFamily

    ModeBarLogic {
        id: logic
        count: root.dataProvider ? root.dataProvider.length : 0
        onChanging: (event) => root.mode_changingHandler(event)
    }

    Rectangle {
        id: modeBar
        objectName: "modeBar"
        width: parent.width
        height: 35
        radius: 9
        color: Theme.modeTrack
        border.color: Theme.modeTrackBorder
        Accessible.role: Accessible.PageTabList
        Accessible.name: root.title

        Row {
            anchors.fill: parent
            anchors.margins: 2
            Repeater {
                model: root.dataProvider
                AbstractButton {
                    id: segment
                    required property int index
                    required property var modelData
                    readonly property bool selected: index === logic.selectedIndex
                    objectName: "mode" + index
                    width: (modeBar.width - 4) / Math.max(1, logic.count)
                    height: modeBar.height - 4
                    text: String(modelData)
                    checkable: false
                    // No keyboard focus, so a screen reader's first action is Press.
                    focusPolicy: Qt.NoFocus
                    Accessible.role: Accessible.PageTab
                    Accessible.name: text
                    Accessible.selected: selected
                    Accessible.onPressAction: segment.clicked()
                    onClicked: logic.pick(index)

                    background: Rectangle {
                        radius: 7
                        color: segment.selected ? Theme.primary : (segment.down ? Theme.modePressed : Theme.clear)
                    }
                    contentItem: Text {
                        text: segment.text
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.bold: segment.selected
                        color: segment.selected ? Theme.textOnPrimary : Theme.textPrimary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
