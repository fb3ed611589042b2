import QtQuick
import Norlet.Controls

// Thermostat row of the tablet's list: the selected thermostat stays marked
// in light blue.
LocationsItemRenderer {
    iconSize: 46
    marginLeft: 10
    marginRight: 5
    marginTop: 0
    marginBottom: 5
    gap: 10
    backgroundColor: Theme.surface
    pressedColor: Theme.rowPressed
    selectedColor: Theme.rowSelectedTablet
}
