import QtQuick
import Norlet.Controls
import Norlet.Screens

// A thermostat's page in the phone control screen's pager.
ThermostatControlPageBody {
    width: 320
    height: 191
}
