import QtQuick
import Norlet.Controls

// Location row of the phone thermostat screen's location switcher.
LocationItemRenderer {
    backgroundColor: "#FFFFFF"
    pressedColor: "#4690F6"
    selectedColor: "#4690F6"
}
