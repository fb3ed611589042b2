import QtQuick
import Norlet.Controls

// The home/away or holidays tile: its caption is the button's text, which the screen sets by the thermostat's kind; green AWAY, ON or HOME badge.
ButtonTileSkin {
    iconName: "vacation"
    dimsWhenDisabled: false
    smallIconOnSmallScreens: true
    badge: "vacation"
}
