import QtQuick
import Norlet.Controls

// Cancel of the change-confirmation panel; fixed caption "Cancel" (`caption`).
// Pressed: flat 0x203A54 (cancel).
GradientButton {
    caption: qsTr("Cancel")
    fillColorTop: Theme.buttonCancelTop
    fillColorBottom: Theme.buttonCancelBottom
    downColor: Theme.buttonCancelPressed
}
