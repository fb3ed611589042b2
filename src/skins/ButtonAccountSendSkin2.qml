import QtQuick
import Norlet.Controls

// Submit of the feedback and verification forms; fixed caption "Send" (`caption`).
// Pressed: flat 0x354412 (accept).
GradientButton {
    caption: qsTr("Send")
    fillColorTop: "#7CB342"
    fillColorBottom: "#558B2F"
    downColor: "#354412"
    implicitWidth: 220
}
