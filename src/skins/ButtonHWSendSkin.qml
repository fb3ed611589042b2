import QtQuick
import Norlet.Controls

// Send of the change-confirmation panel; fixed caption "Send" (`caption`).
// Pressed: flat 0x354412 (accept).
GradientButton {
    caption: qsTr("Send")
    fillColorTop: Theme.buttonGoTop
    fillColorBottom: Theme.buttonGoBottom
    downColor: Theme.buttonGoPressed
}
