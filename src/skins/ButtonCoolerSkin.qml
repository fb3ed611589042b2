import QtQuick
import Norlet.Controls

// The cooler button of the thermostat page: a blue box with a downward chevron.
// Pressed: flat 0x023790. Accessible name "Cooler".
GradientButton {
    fillColorTop: "#4AA3F0"
    fillColorBottom: "#1E6FD0"
    downColor: "#023790"
    implicitWidth: 64
    implicitHeight: 54
    Accessible.name: qsTr("Cooler")
    Image {
        anchors.centerIn: parent
        width: 30
        height: 19
        sourceSize: Qt.size(60, 38)
        source: "qrc:/com/norlet/images/down.svg"
    }
}
