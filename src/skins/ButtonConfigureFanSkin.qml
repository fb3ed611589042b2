import QtQuick
import Norlet.Controls

// The fan tile with its green ON badge; dimmed while disabled.
ButtonTileSkin {
    iconName: "fan"
    dimsWhenDisabled: true
    smallIconOnSmallScreens: true
    badge: "fan"
    text: qsTr("Fan Control")
}
