import QtQuick
import Norlet.Controls
import Norlet.Screens

// A thermostat's page in the tablet control screen's pager: the phone's
// controls on a panel of their own over the screen's background.
ThermostatControlPageBody {
    id: page
    inset: 28

    Rectangle {
        id: bgPanel
        objectName: "bgPanel"
        z: -1
        anchors.fill: parent
        anchors.margins: Theme.margin
        radius: Theme.radius * 1.5
        color: Theme.surface
        border.color: Theme.divider
    }
}
