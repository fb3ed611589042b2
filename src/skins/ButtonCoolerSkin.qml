import QtQuick
import Norlet.Controls

// The cooler button of the thermostat page: a blue box with a downward chevron.
// Pressed: flat 0x023790. Accessible name "Cooler".
GradientButton {
    fillColorTop: Theme.buttonCoolTop
    fillColorBottom: Theme.buttonCoolBottom
    downColor: Theme.buttonCoolPressed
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
