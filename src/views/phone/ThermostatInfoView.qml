import QtQuick
import QtQuick.Controls
import Norlet.Controls

// The phone's information tab: the tiles two by two, as large as the tab allows.
Item {
    id: view
    objectName: "ThermostatInfoView"
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Information")

    // Active while shown in its tab (and first in the tab's navigator, if any).
    readonly property bool screenActive: visible && Window.window !== null
        && (StackView.view === null || StackView.status === StackView.Active)
    readonly property alias body: body
    readonly property alias logic: body.logic

    ThermostatInfoBody {
        id: body
        anchors.fill: parent
        active: view.screenActive
        columns: 2
        tileSpacing: 16
        tileSize: Math.max(90, Math.min(140, Math.floor((Math.min(width, height) - 3 * tileSpacing) / 2)))
    }
}
