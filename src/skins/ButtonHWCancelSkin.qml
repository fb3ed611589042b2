import QtQuick
import Norlet.Controls

// Cancel of the change-confirmation panel; fixed caption "Cancel" (`caption`).
// Pressed: flat 0x203A54 (cancel).
GradientButton {
    caption: qsTr("Cancel")
    fillColorTop: "#5D87B5"
    fillColorBottom: "#36628F"
    downColor: "#203A54"
}
