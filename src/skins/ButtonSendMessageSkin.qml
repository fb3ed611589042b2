import QtQuick
import Norlet.Controls

// Sends the message being written (tablet information screen); 45 x 45.
// Pressed: flat 0x023790. Accessible name "Send message".
GradientButton {
    width: 45
    height: 45
    implicitWidth: 45
    implicitHeight: 45
    fillColorTop: Theme.buttonCoolTop
    fillColorBottom: Theme.buttonCoolBottom
    downColor: Theme.buttonCoolPressed
    Accessible.name: qsTr("Send message")
    Image {
        anchors.centerIn: parent
        width: 24
        height: 20.1172
        sourceSize: Qt.size(48, 40)
        source: "qrc:/com/norlet/images/share.svg"
    }
}
