import QtQuick
import Norlet.Controls

// Submit of the account forms; fixed caption "Create Account" (`caption`).
// Pressed: flat 0x354412 (accept).
GradientButton {
    caption: qsTr("Create Account")
    fillColorTop: "#7CB342"
    fillColorBottom: "#558B2F"
    downColor: "#354412"
    implicitWidth: 220
}
