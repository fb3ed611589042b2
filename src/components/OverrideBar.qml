import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

// The override picker shown in the control screen's override callout.
//   OverrideBar {
//       cancelText: "Cancel Override (1:20)"
//       cancelEnabled: overrideRunning        // disabled: shows its caption, raises nothing
//       onDuration: (type) => ...             // type "30", "60", ... "240": minutes as text
//       onCancelOverride: ...
//   }
//   title: "Override"; 285 x 115. It neither closes itself nor remembers a pick.
Page {
    id: root
    objectName: "overrideBarView"

    property string cancelText: qsTr("Cancel Override")
    property bool cancelEnabled: false

    signal duration(string type)
    signal cancelOverride()

    title: qsTr("Override")
    width: 285
    height: 115
    padding: 0
    background: Item {}
    font.family: Theme.fontFamily

    component Choice: AbstractButton {
        id: choice
        property color fill: Theme.surface
        property color ink: Theme.primaryDark
        height: 35
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: if (choice.enabled) choice.clicked()
        background: Rectangle {
            radius: 8
            color: choice.down ? Theme.primary : choice.fill
            border.color: choice.down ? Theme.primary : Theme.choiceBorder
        }
        contentItem: Text {
            text: choice.text
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
            color: choice.down ? Theme.textOnPrimary : (choice.enabled ? choice.ink : Theme.textDisabled)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    Column {
        anchors.fill: parent
        spacing: 5

        Grid {
            columns: 4
            spacing: 5
            Repeater {
                model: [30, 60, 90, 120, 150, 180, 210, 240]
                Choice {
                    required property int modelData
                    objectName: "duration" + modelData
                    width: (285 - 3 * 5) / 4
                    text: Math.floor(modelData / 60) + ":" + (modelData % 60 === 0 ? "00" : "30")
                    Accessible.name: qsTr("%1 minutes").arg(modelData)
                    onClicked: root.duration(String(modelData))
                }
            }
        }

        Choice {
            id: cancelButton
            objectName: "cancelButton"
            width: parent.width
            text: root.cancelText
            enabled: root.cancelEnabled
            fill: Theme.warningFill
            ink: Theme.error
            onClicked: root.cancelOverride()
        }
    }
}
