import QtQuick
import Norlet.Controls

// One line of the sensors dialog: a sensor's name with its readings.
//   SensorRow { label: "Outdoor"; current: "41°"; high: "48°"; low: "35°" }   // plain texts
Item {
    id: root
    objectName: "sensorRow"

    property string label
    property string current
    property string high
    property string low

    width: parent ? parent.width : implicitWidth
    implicitWidth: 280
    implicitHeight: 52
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("%1: now %2, high %3, low %4").arg(label).arg(current).arg(high).arg(low)

    component Reading: Column {
        property alias caption: cap.text
        property alias value: val.text
        width: 44
        spacing: 1
        Text {
            id: cap
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 10
            color: Theme.textSecondary
        }
        Text {
            id: val
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.bold: true
            color: Theme.textPrimary
            elide: Text.ElideRight
        }
    }

    Text {
        id: nameLabel
        objectName: "sensorName"
        anchors.left: parent.left
        anchors.right: readings.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        color: Theme.textPrimary
    }

    Row {
        id: readings
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Reading { objectName: "sensorCurrent"; caption: qsTr("Now"); value: root.current }
        Reading { objectName: "sensorHigh"; caption: qsTr("High"); value: root.high }
        Reading { objectName: "sensorLow"; caption: qsTr("Low"); value: root.low }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.divider
    }
}
