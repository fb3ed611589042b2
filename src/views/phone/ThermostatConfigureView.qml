import QtQuick
import Norlet.Controls

// Placeholder until the screen's tiles land.
Item {
    id: view
    objectName: "ThermostatConfigureView"
    Accessible.role: Accessible.Pane
    Accessible.name: "ThermostatConfigureView"

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
}
