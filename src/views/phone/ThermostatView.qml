import QtQuick
import QtQuick.Controls
import Norlet.Controls

// The thermostat screen's place on the phone; its tabs come with the
// thermostat screens.
Item {
    id: view
    objectName: "ThermostatView"

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Rectangle {
        id: actionBar
        width: parent.width
        height: Theme.actionBarHeight
        color: Theme.primary
        Text {
            anchors.centerIn: parent
            text: qsTr("Thermostat")
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
            color: Theme.textOnPrimary
            Accessible.name: text
        }
        Item {
            id: backButton
            objectName: "backButton"
            width: 50
            height: parent.height
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Back")
            Accessible.onPressAction: view.goBack()
            Image {
                anchors.centerIn: parent
                source: "qrc:/com/norlet/images/left.svg"
                sourceSize: Qt.size(19, 24)
                opacity: backTap.pressed ? 0.6 : 1
            }
            TapHandler {
                id: backTap
                onTapped: view.goBack()
            }
        }
    }
    Text {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Thermostat controls are not available in this version.")
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        color: Theme.textSecondary
        Accessible.name: text
    }

    function goBack() {
        if (StackView.view && !StackView.view.busy)
            StackView.view.pop()
    }
}
