import QtQuick
import Norlet.Controls

// Closes the message being written (tablet information screen); 45 x 45.
// Pressed: flat 0x560103. Accessible name "Close message".
GradientButton {
    width: 45
    height: 45
    implicitWidth: 45
    implicitHeight: 45
    fillColorTop: Theme.buttonWarmTop
    fillColorBottom: Theme.buttonWarmBottom
    downColor: Theme.buttonWarmPressed
    Accessible.name: qsTr("Close message")
    Image {
        anchors.centerIn: parent
        width: 24
        height: 24
        sourceSize: Qt.size(48, 48)
        source: "qrc:/com/norlet/images/x.svg"
    }
}
