import QtQuick
import Norlet.Controls

// The middle tab (information) with the selected thermostat's alert count.
// The badge is placed once, at the first layout, 4 in from the top right; a
// longer count then grows to the right from the same place.
TabbedViewNavigatorTabSkin {
    id: skin
    readonly property alias alertBadge: alertBadge
    readonly property alias badgeLogic: badgeLogic

    TabBadgeLogic {
        id: badgeLogic
        onDisplay: skin.visible && skin.Window.window !== null
    }
    Badge {
        id: alertBadge
        objectName: "alertBadge"
        visible: badgeLogic.shown
        label: badgeLogic.count
        y: 4
    }
    // Placed after the bar has laid its tabs out, not at a passing width
    // while the tabs are still being made.
    property bool placed: false
    onWidthChanged: placeLater.restart()
    Component.onCompleted: placeLater.restart()
    // A timer of its own, not Qt.callLater: a skin destroyed before the call
    // (the bar's tabs rebuilt) takes the call with it.
    Timer {
        id: placeLater
        interval: 0
        onTriggered: skin.place()
    }
    function place() {
        if (!placed && width > 0) {
            alertBadge.x = width - alertBadge.width - 4
            placed = true
        }
        alertBadge.draw()
    }
}
