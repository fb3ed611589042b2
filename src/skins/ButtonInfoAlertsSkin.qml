import QtQuick
import Norlet.Controls

// The alerts tile with the red count of the thermostat's alerts.
ButtonTileSkin {
    iconName: "alerts"
    dimsWhenDisabled: false
    smallIconOnSmallScreens: true
    badge: "alerts"
    text: qsTr("Alerts")
}
