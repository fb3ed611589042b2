pragma Singleton
import QtQuick

// One palette, one type scale and the common sizes, in 160-dpi design units.
QtObject {
    readonly property string fontFamily: "TeX Gyre Heros"

    // Brand and surfaces
    readonly property color primary: "#1565C0"
    readonly property color primaryDark: "#0D47A1"
    readonly property color primaryLight: "#E3F2FD"
    readonly property color accent: "#FF7043"
    readonly property color background: "#F4F6F9"
    readonly property color surface: "#FFFFFF"
    readonly property color divider: "#E1E5EB"
    readonly property color scrim: "#99000000"
    // Behind the tiles of the information and configuration screens.
    readonly property color tileScreen: "#DADADA"
    readonly property color scrimLight: "#33000000"

    // Chrome of the action and tab bars: the bar colour, its top and bottom
    // lines, and the shade of a pressed bar button.
    readonly property color chrome: primary
    readonly property real chromeAlpha: 1
    readonly property color chromeHighlight: "#4DFFFFFF"
    readonly property color chromeShade: "#99000000"
    readonly property color chromePressed: "#33000000"
    readonly property color tabSelected: "#26FFFFFF"

    // Text
    readonly property color textPrimary: "#1C2430"
    readonly property color textSecondary: "#5F6B7A"
    readonly property color textOnPrimary: "#FFFFFF"
    readonly property color textDisabled: "#A7B0BC"

    // Thermostat states
    readonly property color heating: "#F4511E"
    readonly property color cooling: "#1E88E5"
    readonly property color idle: "#607D8B"
    readonly property color waiting: "#FFB300"
    readonly property color error: "#E53935"
    readonly property color offline: "#9E9E9E"
    readonly property color success: "#43A047"

    // Type scale
    readonly property int fontSmall: 12
    readonly property int fontBody: 15
    readonly property int fontTitle: 18
    readonly property int fontLarge: 24
    readonly property int fontHuge: 56

    // Sizes
    readonly property int spacing: 8
    readonly property int margin: 16
    readonly property int radius: 10
    readonly property int actionBarHeight: 50
    readonly property int tabBarHeight: 52
    readonly property int rowHeight: 66
    readonly property int buttonHeight: 44
    readonly property int iconSize: 46
}
