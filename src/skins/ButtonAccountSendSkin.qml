import QtQuick
import Norlet.Controls

// Submit of the account forms; fixed caption "Create Account" (`caption`).
// Pressed: flat 0x354412 (accept).
GradientButton {
    caption: qsTr("Create Account")
    fillColorTop: Theme.buttonGoTop
    fillColorBottom: Theme.buttonGoBottom
    downColor: Theme.buttonGoPressed
    implicitWidth: 220
}
