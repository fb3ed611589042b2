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
    // Behind the control screens' pages, on both families.
    readonly property color controlScreen: "#DADADA"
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

    // Text and marks over the brand colour, a step quieter each.
    readonly property color textOnPrimarySoft: Qt.rgba(1, 1, 1, 0.9)
    readonly property color textOnPrimaryMuted: Qt.rgba(1, 1, 1, 0.85)
    readonly property color textOnPrimaryFaint: Qt.rgba(1, 1, 1, 0.7)
    // Plain black and nothing at all, for shadows, fades and empty fills.
    readonly property color shadow: "#000000"
    readonly property color clear: "transparent"
    readonly property color shadowFaint: "#1A000000"
    readonly property color shadowLight: "#22000000"
    readonly property color shadowNone: "#00000000"
    readonly property color shadowDeep: "#E6000000"

    // Gradient buttons, each kind top, bottom and pressed. A pressed button
    // of the plain kinds turns near black with a dark stroke.
    readonly property color buttonTop: "#2A7BD8"
    readonly property color buttonPressed: "#0B0B0B"
    readonly property color buttonPressedStroke: "#252525"
    readonly property color buttonPressedLabel: "#DDDDDD"
    readonly property color buttonPlainTop: "#F2F4F7"
    readonly property color buttonPlainBottom: "#E4E8ED"
    readonly property color buttonCoolTop: "#4AA3F0"
    readonly property color buttonCoolBottom: "#1E6FD0"
    readonly property color buttonCoolPressed: "#023790"
    readonly property color buttonWarmTop: "#F0624D"
    readonly property color buttonWarmBottom: "#D8342B"
    readonly property color buttonWarmPressed: "#560103"
    readonly property color buttonGoTop: "#7CB342"
    readonly property color buttonGoBottom: "#558B2F"
    readonly property color buttonGoPressed: "#354412"
    readonly property color buttonCancelTop: "#5D87B5"
    readonly property color buttonCancelBottom: "#36628F"
    readonly property color buttonCancelPressed: "#203A54"
    // The sign-in button's frame and fill.
    readonly property color loginInnerTop: "#5E9BE6"
    readonly property color loginInnerBottom: "#1A5FB4"
    readonly property color loginFillTop: "#2F80DA"
    // The light account-creation button.
    readonly property color signupStroke: "#B7CCE4"
    readonly property color signupInnerBottom: "#E3ECF7"
    readonly property color signupFillBottom: "#F1F5FA"
    // Check box frame and its lower fill.
    readonly property color checkboxStroke: "#AEB8C4"
    readonly property color checkboxFillBottom: "#EEF1F5"

    // Count badges: red for alerts, green for the rest.
    readonly property color badgeRedTop: "#FF4949"
    readonly property color badgeRedBottom: "#FF0000"
    readonly property color badgeGreenTop: "#49CC49"
    readonly property color badgeGreenBottom: "#008800"

    // Segmented mode bar: its track, frame and a pressed segment.
    readonly property color modeTrack: "#E9EDF2"
    readonly property color modeTrackBorder: "#D5DBE3"
    readonly property color modePressed: "#D9DFE7"
    // Light blue frame of the override choices and alert tiles, the alert
    // tile's fill and the light red of a warning.
    readonly property color choiceBorder: "#C9DDF3"
    readonly property color alertTileFill: Qt.rgba(0.89, 0.95, 0.99, 1)
    readonly property color warningFill: "#FDECEC"

    // List rows: pressed or chosen, and the tablet's chosen row.
    readonly property color rowPressed: "#4690F6"
    readonly property color rowSelectedTablet: "#CEE3FF"

    // The busy pop-up: its dimming and its dark panel.
    readonly property color busyScrim: "#4D000000"
    readonly property color busyPanel: "#E6222A35"

    // `c` at opacity `a`, for fades worked out at run time.
    function withAlpha(c, a) {
        return Qt.rgba(c.r, c.g, c.b, a)
    }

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
