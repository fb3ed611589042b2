import QtQuick
import Norlet.Controls

// The warmer button of the thermostat page: a red box with an upward chevron.
// Pressed: flat 0x560103. Accessible name "Warmer".
GradientButton {
    fillColorTop: Theme.buttonWarmTop
    fillColorBottom: Theme.buttonWarmBottom
    downColor: Theme.buttonWarmPressed
    implicitWidth: 64
    implicitHeight: 54
    Accessible.name: qsTr("Warmer")
    Image {
        anchors.centerIn: parent
        width: 30
        height: 19
        sourceSize: Qt.size(60, 38)
        source: "qrc:/com/norlet/images/up.svg"
    }
}
