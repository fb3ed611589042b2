import QtQuick
import QtQuick.Layouts
import Norlet.Controls
import Norlet.Screens

// The thermostat screen's frame for both layouts: the action bar (its
// navigation, title and action areas filled by the family's file), the
// three tabs and the tab bar with the information tab's alert count.
//
//   ThermostatFrameBody {
//       logic: frameLogic                      // ThermostatViewLogic
//       frameActive: ...                       // the frame is the screen on display
//       controlTab: Component { ThermostatControlTabView {} }   // and infoTab, configureTab
//       title: ...; navigation: [ ... ]; titleArea: [ ... ]; actions: [ ... ]   // as ActionBar's
//   }
Item {
    id: body

    property ThermostatViewLogic logic
    property bool frameActive: false
    property Component controlTab
    property Component infoTab
    property Component configureTab
    property alias title: actionBar.title
    property alias navigation: actionBar.navigationContent
    property alias titleArea: actionBar.titleContent
    property alias titleAreaShown: actionBar.titleContentShown
    property alias actions: actionBar.actionContent
    readonly property alias actionBar: actionBar
    // The shown tab's navigator.
    readonly property Item currentNavigator: {
        const part = [controlPart, infoPart, configurePart][body.logic.tabs.current]
        return part ? part.item : null
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // ---- action bar
    ActionBar {
        id: actionBar
        // Inside the tablet's locations screen the bar is not at the top.
        underStatusBar: !body.logic.tablet
    }

    // ---- the three tabs
    StackLayout {
        id: tabs
        objectName: "thermostatTabViewNavigator"
        y: actionBar.height
        width: parent.width
        height: parent.height - y - tabBar.height
        currentIndex: body.logic.tabs.current
        // Declared one by one rather than repeated: a repeater's parts made
        // while the screen is made ahead arrive out of order, and the layout
        // then shows another tab than its current one (an empty pane).
        TabPart { id: controlPart; index: 0; sourceComponent: body.controlTab }
        TabPart { id: infoPart; index: 1; sourceComponent: body.infoTab }
        TabPart { id: configurePart; index: 2; sourceComponent: body.configureTab }
    }
    // A tab is made when first shown and kept from then on, so a sign-in
    // pays for the control tab alone.
    component TabPart: LazyPart {
        required property int index
        wanted: body.logic.tabs.current === index
        onLoaded: item.tabActive = Qt.binding(() => body.frameActive && body.logic.tabs.current === index)
    }

    // ---- tab bar
    NavigatorTabBar {
        id: tabBar
        y: parent.height - height
        currentIndex: body.logic.tabs.current
        onTabRequested: (index) => body.logic.tabClicked(index)
    }
    // A new list of tabs makes the bar's tabs again: it is handed over once
    // the frame's logic has drawn its first state, and again only when the
    // tabs' availability really changes, not at every redraw of the frame.
    readonly property bool tabsEnabled: body.logic.tabs.enabled
    Component.onCompleted: tabBar.tabs = Qt.binding(() => [
        { label: qsTr("Control"), icon: "qrc:/com/norlet/images/up.svg", enabled: true },
        { label: qsTr("Information"), icon: "qrc:/com/norlet/images/alerts.svg", enabled: body.tabsEnabled },
        { label: qsTr("Configuration"), icon: "qrc:/com/norlet/images/gear.svg", enabled: body.tabsEnabled }
    ])
}
