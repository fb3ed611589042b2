import QtQuick
import Norlet.Controls

// Thermostat row of the phone's list: the pressed and selected row in blue.
LocationsItemRenderer {
    iconSize: 46
    marginLeft: 10
    marginRight: 5
    marginTop: 0
    marginBottom: 5
    gap: 10
    backgroundColor: Theme.surface
    pressedColor: Theme.rowPressed
    selectedColor: Theme.rowPressed
}
