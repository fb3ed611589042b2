import QtQuick
import Norlet.Controls

// One alert of the alerts dialog: its text, on the dialog's own background.
//   ThermostatAlertRow { width: list.width; alert: { "text": "Filter change due" } }
Item {
    id: root
    objectName: "thermostatAlertRow"

    property var alert: ({})
    readonly property string alertText: alert && alert.text !== undefined && alert.text !== null ? String(alert.text) : ""

    implicitHeight: Math.max(44, column.implicitHeight + 16)
    Accessible.role: Accessible.StaticText
    Accessible.name: alertText

    Column {
        id: column
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 2
        Text {
            id: label
            objectName: "alertLabel"
            width: parent.width
            text: root.alertText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            color: Theme.textPrimary
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.divider
    }
}
