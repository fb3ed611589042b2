import QtQuick
import QtQuick.Controls
import Norlet.Controls

// The phone's configuration tab: the tiles two by two, as large as the tab allows.
Item {
    id: view
    objectName: "ThermostatConfigureView"
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Configuration")

    // In its tab's navigator: active while the tab is and this is its current
    // screen; on its own (a test scene): while shown in a window.
    readonly property bool screenActive: StackView.view
        ? StackView.status === StackView.Active && StackView.view.tabActive === true
        : visible && Window.window !== null
    readonly property alias body: body
    readonly property alias logic: body.logic

    ThermostatConfigureBody {
        id: body
        anchors.fill: parent
        active: view.screenActive
        columns: 2
        tileSpacing: 16
        tileSize: Math.max(90, Math.min(140, Math.floor((Math.min(width, height) - 3 * tileSpacing) / 2)))
    }
}
