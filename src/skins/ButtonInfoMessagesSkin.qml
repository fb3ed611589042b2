import QtQuick
import Norlet.Controls

// The messages tile; dimmed while disabled.
ButtonTileSkin {
    iconName: "messages"
    dimsWhenDisabled: true
    smallIconOnSmallScreens: true
    badge: ""
    text: qsTr("Messages")
}
