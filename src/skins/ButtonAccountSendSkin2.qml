import QtQuick
import Norlet.Controls

// Submit of the feedback and verification forms; fixed caption "Send" (`caption`).
// Pressed: flat 0x354412 (accept).
GradientButton {
    caption: qsTr("Send")
    fillColorTop: Theme.buttonGoTop
    fillColorBottom: Theme.buttonGoBottom
    downColor: Theme.buttonGoPressed
    implicitWidth: 220
}
