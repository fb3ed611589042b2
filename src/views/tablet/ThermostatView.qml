import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The thermostat screen on a tablet, part of the locations screen's layout:
// the location's name, the three tabs and home, which brings the control
// tab back to its first screen. The host binds frameActive to its own
// activity.
Item {
    id: view
    objectName: "ThermostatView"

    property alias logic: logic
    property bool frameActive: true

    ThermostatViewLogic {
        id: logic
        tablet: true
        screenActive: view.frameActive && view.visible
    }

    Connections {
        target: logic
        // Home and Back stay on the locations screen: they return the shown
        // tab's navigator to its first screen.
        function onPopFrame() {
            const nav = frame.currentNavigator
            if (nav && nav.depth > 1 && !nav.busy)
                nav.pop(null)
        }
    }

    ThermostatFrameBody {
        id: frame
        anchors.fill: parent
        logic: logic
        frameActive: logic.screenActive
        controlTab: Component { ThermostatControlTabView {} }
        infoTab: Component { ThermostatInfoTabView {} }
        configureTab: Component { ThermostatConfigureTabView {} }

        title: logic.title
        navigation: [
            ActionBarButton {
                id: homeButton
                objectName: "homeButton"
                icon: "qrc:/com/norlet/images/home.svg"
                name: qsTr("Home")
                onClicked: logic.homeClicked()
            }
        ]
    }
}
