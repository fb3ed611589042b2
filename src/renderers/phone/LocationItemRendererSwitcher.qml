import QtQuick
import Norlet.Controls

// Location row of the phone thermostat screen's location switcher.
LocationItemRenderer {
    backgroundColor: Theme.surface
    pressedColor: Theme.rowPressed
    selectedColor: Theme.rowPressed
}
