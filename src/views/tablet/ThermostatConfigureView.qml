import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The tablet's configuration tab: the tiles on a panel, two by two, or in one row when
// the screen was made less than 320 high.
Item {
    id: view
    objectName: "ThermostatConfigureView"
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Configuration")

    // In its tab's navigator: active while the tab is and this is its current
    // screen; on its own (a test scene): while shown in a window.
    readonly property bool screenActive: activity.active
    readonly property alias body: body
    readonly property alias logic: body.logic

    // The arrangement follows the first height the screen is given.
    onHeightChanged: if (height > 0) body.logic.chooseArrangement(height)
    Component.onCompleted: if (height > 0) body.logic.chooseArrangement(height)

    ScreenActivity {
        id: activity
        screen: view
        inTab: true
        aloneInWindow: true
    }

    ThermostatConfigureBody {
        id: body
        anchors.fill: parent
        active: view.screenActive
        tablet: true
        columns: logic.small ? 4 : 2
        tileSpacing: logic.small ? 14 : 22
        tileSize: logic.small ? Math.min(130, Math.floor((Math.min(300, 620 / 2) - 2 * tileSpacing) / 2), 170 - 40) : 150
        panelWidth: logic.small ? 620 : 0
        panelHeight: logic.small ? 170 : 0
    }
}
