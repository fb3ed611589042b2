import QtQuick
import Norlet.Controls

// The schedule tile with its green ON badge; the screen dims it itself.
ButtonTileSkin {
    iconName: "schedule"
    dimsWhenDisabled: false
    smallIconOnSmallScreens: true
    badge: "schedule"
    text: qsTr("Schedule")
}
