import QtQuick
import Norlet.Controls

// The remote sensors tile.
ButtonTileSkin {
    iconName: "sensors"
    dimsWhenDisabled: false
    smallIconOnSmallScreens: true
    badge: ""
    text: qsTr("Sensors")
}
