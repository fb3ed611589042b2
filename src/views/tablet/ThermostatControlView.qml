import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The control tab on a tablet: the pager of the selected location's
// thermostats over a linen ground. The locations screen around it hosts the
// confirmation panel and the refresh.
Item {
    id: view
    objectName: "ThermostatControlView"

    property alias logic: logic

    ScreenActivity {
        id: activity
        screen: view
        inTab: true
    }

    ThermostatControlViewLogic {
        id: logic
        tablet: true
        viewHeight: view.height
        screenActive: activity.active
    }

    Rectangle {
        id: linen
        objectName: "controlBackground"
        anchors.fill: parent
        color: Theme.controlScreen
        // A fine woven texture, drawn rather than packaged: one small tile
        // made in the theme's colour, repeated.
        Image {
            anchors.fill: parent
            opacity: 0.5
            fillMode: Image.Tile
            horizontalAlignment: Image.AlignLeft
            verticalAlignment: Image.AlignTop
            smooth: false
            source: logic.gridTile(Theme.divider, 4)
        }
    }

    ThermostatControlBody {
        id: body
        anchors.fill: parent
        logic: logic
        pagerY: 0
        pagerHeight: parent.height - 12
        dotsY: parent.height - 12 - 10
        // Made with the locations screen, while sign-in's call is out.
        pagesAhead: 2
        pageComponent: Component {
            ThermostatControlPage {
                required index
                pages: view.logic.pages
            }
        }
    }
}
