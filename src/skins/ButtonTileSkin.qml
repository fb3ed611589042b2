import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

// Base of the eight tiles of the information and configuration screens: a
// framed square with a picture above its caption (the button's text), an
// optional status badge in the picture's top right corner, and the looks of
// TileLook for pressed and disabled.
//
//   ButtonInfoAlertsSkin { id: alertsButton; width: 130; height: 130; onClicked: ... }
//
// Members set iconName (a picture of src/images), dimsWhenDisabled,
// smallIconOnSmallScreens and badge ("fan", "schedule", "vacation", "alerts"
// or "" for none; "alerts" is the red count badge, the others green).
Button {
    id: control

    property string iconName
    property bool dimsWhenDisabled: false
    property bool smallIconOnSmallScreens: true
    property string badge: ""
    property real iconSize: Math.round(Math.min(width, height) * 0.42)
    readonly property bool badgeShown: badges.shown
    readonly property string badgeLabel: badges.label
    readonly property alias look: look
    // Read once: the tile keeps the layout it was made with.
    readonly property bool _isFullScreen: look.fullscreen

    implicitWidth: 130
    implicitHeight: 130
    padding: 0
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    font.bold: true
    Accessible.name: badges.shown ? qsTr("%1, %2").arg(text).arg(badges.label) : text
    Accessible.onPressAction: if (control.enabled) control.clicked()

    TileLook {
        id: look
        pressed: control.down
        enabled: control.enabled
        dimsWhenDisabled: control.dimsWhenDisabled
        upBackgroundOpacity: 1
        upShadowOpacity: 0.35
        upShadowBlur: 16
    }

    TileBadges {
        id: badges
        badge: control.badge
        // Heard only while the tile is on display; coming back recomputes.
        onDisplay: control.badge.length > 0 && frame.visible && control.Window.window !== null
    }

    background: Item {
        id: frame
        objectName: "tileFrame"

        SoftShadow {
            objectName: "tileShadow"
            anchors.fill: parent
            radius: fill.radius
            offsetY: 2
            spread: Math.min(9, Math.max(2, Math.round(Math.sqrt(look.shadowBlur) / 2)))
            strength: 0.16
            opacity: look.shadowOpacity
        }
        Rectangle {
            id: fill
            objectName: "tileBackground"
            anchors.fill: parent
            radius: 16
            color: Theme.surface
            opacity: look.backgroundOpacity
        }
        Rectangle {
            anchors.fill: parent
            radius: fill.radius
            color: Theme.clear
            border.color: Theme.divider
            border.width: 1
        }
    }

    contentItem: Item {
        Image {
            id: icon
            objectName: "tileIcon"
            readonly property real side: !control._isFullScreen && control.smallIconOnSmallScreens ? 60 : control.iconSize
            x: Math.round((parent.width - width) / 2)
            y: Math.round((parent.height - height - caption.height - 8) / 2)
            width: side
            height: side
            sourceSize: Qt.size(side * 2, side * 2)
            fillMode: Image.PreserveAspectFit
            source: control.iconName.length > 0 ? "qrc:/com/norlet/images/" + control.iconName + ".svg" : ""
            opacity: look.iconOpacity
        }
        Text {
            id: caption
            objectName: "tileCaption"
            anchors.top: icon.bottom
            anchors.topMargin: 8
            x: 6
            width: parent.width - 12
            horizontalAlignment: Text.AlignHCenter
            text: control.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: control.font
            color: Theme.textPrimary
            opacity: look.captionOpacity
        }
        Loader {
            id: badgeContainer
            objectName: "badgeContainer"
            active: control.badge.length > 0
            x: icon.x + icon.width - 10
            y: 10
            z: 1
            sourceComponent: control.badge === "alerts" ? redBadge : greenBadge
        }
        Component {
            id: redBadge
            Badge {
                objectName: "alertBadge"
                label: badges.label
                visible: badges.shown
            }
        }
        Component {
            id: greenBadge
            BadgeGreen {
                objectName: "alertBadge"
                label: badges.label
                visible: badges.shown
            }
        }
    }
}
