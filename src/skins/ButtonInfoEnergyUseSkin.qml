import QtQuick
import Norlet.Controls

// The energy use tile.
ButtonTileSkin {
    iconName: "energyuse"
    dimsWhenDisabled: false
    smallIconOnSmallScreens: true
    badge: ""
    text: qsTr("Energy Use")
}
