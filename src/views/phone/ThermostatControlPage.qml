import QtQuick
import Norlet.Controls

// A thermostat's page in the phone control screen's pager.
ThermostatControlPageBody {
    width: 320
    height: 191
}
