import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The phone's configuration tab: the tiles two by two, as large as the tab allows.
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
        columns: 2
        tileSpacing: 16
        tileSize: Math.max(90, Math.min(140, Math.floor((Math.min(width, height) - 3 * tileSpacing) / 2)))
    }
}
