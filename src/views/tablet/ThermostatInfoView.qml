import QtQuick
import Norlet.Controls

// Placeholder until the screen's tiles land.
Item {
    id: view
    objectName: "ThermostatInfoView"
    Accessible.role: Accessible.Pane
    Accessible.name: "ThermostatInfoView"

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
}
