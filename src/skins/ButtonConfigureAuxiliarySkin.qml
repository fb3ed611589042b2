import QtQuick
import Norlet.Controls

// The auxiliary tile; dimmed while disabled, its picture keeps its size on small screens.
ButtonTileSkin {
    iconName: "aux"
    dimsWhenDisabled: true
    smallIconOnSmallScreens: false
    badge: ""
    text: qsTr("Auxiliary")
}
