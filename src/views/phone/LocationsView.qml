import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The account's locations on a phone: one page per location with arrows and
// dots, the selected location's thermostats, the last update with the refresh
// button, search, options and the offline overlay. LocationsViewLogic decides
// everything shown; this file lays it out and forwards taps.
Item {
    id: view
    objectName: "LocationsView"

    property alias logic: logic

    ScreenActivity {
        id: activity
        screen: view
    }

    LocationsViewLogic {
        id: logic
        tablet: false
        screenActive: activity.active
    }

    readonly property int pagerHeight: 180
    readonly property int bandHeight: 30

    Connections {
        target: logic
        function onOpenThermostat() {
            if (view.StackView.view && !view.StackView.view.busy)
                view.StackView.view.push(Qt.resolvedUrl("ThermostatView.qml"))
        }
        function onReturnToFirstScreen() {
            if (view.StackView.view)
                view.StackView.view.pop(null)
        }
        function onFocusSearchInput() { searchGroup.focusInput() }
        function onPagerMoveTo(index) { pagerArea.moveTo(index) }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // ---- action bar
    ActionBar {
        id: actionBar
        title: logic.actionBar.title
        actionContent: [ LocationsActionBarButtons { logic: logic } ]
    }

    // ---- the pager of locations with its arrows and dots
    LocationsPager {
        id: pagerArea
        y: actionBar.height
        width: parent.width
        height: view.pagerHeight
        logic: logic
        page: Component {
            LocationPage {
                required index
                pages: logic.pages
                outerDocument: view
            }
        }
        leftSkin: Component { ButtonLeftSkin {} }
        rightSkin: Component { ButtonRightSkin {} }
    }

    // ---- last update and the refresh button
    Rectangle {
        id: statusBand
        y: pagerArea.y + pagerArea.height
        width: parent.width
        height: view.bandHeight
        color: Theme.surface
        ThemedText {
            id: lastUpdateLabel
            objectName: "lastUpdateLabel"
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.margin
            width: parent.width - x - refreshArea.width
            elide: Text.ElideRight
            text: logic.refresh.lastUpdateText
            font.pixelSize: Theme.fontSmall
            color: Theme.textSecondary
        }
        RefreshButton {
            id: refreshArea
            objectName: "refreshArea"
            anchors.right: parent.right
            width: 44
            height: parent.height
            refreshing: logic.refresh.refreshing
            onTapped: logic.refreshTapped()
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }

    // ---- the selected location's thermostats
    // Rows are made as they scroll into view: the first frame makes only the
    // handful on screen, not a screenful more below them.
    LocationsEquipmentList {
        id: equipmentList
        y: statusBand.y + statusBand.height
        width: parent.width
        height: parent.height - y
        logic: logic
        cacheBuffer: 0
    }

    // ---- search panel, above the soft keyboard
    // Made when search first opens: most visits never search.
    LazyPart {
        id: searchGroup
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: logic.search.bottom
        anchors.top: actionBar.bottom
        wanted: logic.search.open
        function focusInput() {
            active = true
            item.focusInput()
        }
        sourceComponent: LocationSearchPanel {
            logic: view.logic
        }
    }

    // ---- offline overlay, busy pop-up, options and account
    LocationsPopups {
        anchors.fill: parent
        logic: logic
        overlayTop: actionBar.height
    }
}
