import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The thermostat screen on a phone, pushed over the locations screen: the
// location's name as the title (a tap opens the location switcher), the
// three tabs, home, the messages mode of the information tab's composer and
// the offline overlay. ThermostatViewLogic decides what shows.
Item {
    id: view
    objectName: "ThermostatView"

    property alias logic: logic

    ScreenActivity {
        id: activity
        screen: view
    }

    ThermostatViewLogic {
        id: logic
        tablet: false
        screenActive: activity.active
    }

    Connections {
        target: logic
        function onPopFrame() {
            if (view.StackView.view && !view.StackView.view.busy)
                view.StackView.view.pop()
        }
        function onReturnToFirstScreen() {
            if (view.StackView.view)
                view.StackView.view.pop(null)
        }
    }
    Connections {
        target: logic.popups
        function onShownChanged() { view.syncPopups() }
    }
    Component.onCompleted: syncPopups()

    function syncPopups() {
        const popups = logic.popups
        if (popups.loadingOpen && !loadingHUD.visible)
            loadingHUD.open()
        else if (!popups.loadingOpen && loadingHUD.visible)
            loadingHUD.close()
        if (popups.switcherOpen && !locationsCallout.visible)
            locationsCallout.open()
        else if (!popups.switcherOpen && locationsCallout.visible)
            locationsCallout.close()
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
        // Messages mode empties the title area, so the title text shows.
        titleAreaShown: !logic.messagesMode
        navigation: [
            ActionBarButton {
                id: homeButton
                objectName: "homeButton"
                visible: !logic.messagesMode
                icon: "qrc:/com/norlet/images/home.svg"
                name: qsTr("Home")
                onClicked: logic.homeClicked()
            },
            ActionBarButton {
                id: closeButton
                objectName: "closeButton"
                visible: logic.messagesMode
                icon: "qrc:/com/norlet/images/x.svg"
                name: qsTr("Close message")
                onClicked: logic.closeClicked()
            }
        ]
        titleArea: [
            ActionBarTitleButton {
                id: locationButton
                objectName: "locationButton"
                label: logic.title
                Accessible.name: qsTr("Location %1, choose another").arg(logic.title)
                onClicked: logic.locationButtonClicked()
            }
        ]
        actions: [
            ActionBarButton {
                id: actionButton
                objectName: "actionButton"
                visible: logic.messagesMode
                icon: "qrc:/com/norlet/images/share.svg"
                name: qsTr("Send message")
                onClicked: logic.sendClicked()
            }
        ]
    }

    // ---- location switcher
    Callout {
        id: locationsCallout
        objectName: "locationsCallout"
        anchorItem: locationButton
        panelWidth: Math.min(300, view.width - 20)
        panelHeight: Math.min(locationList.contentHeight + 2, view.height * 0.6)
        showClose: false
        onPressedOutside: logic.switcherClosed()
        onBackPressed: logic.switcherClosed()
        onCloseClicked: logic.switcherClosed()
        ListView {
            id: locationList
            objectName: "locationList"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: logic.locationList
            delegate: LocationItemRendererSwitcher {
                required property int index
                required property string name
                required property string name2
                width: ListView.view.width
                height: implicitHeight
                label: name
                message: name2
                onClicked: logic.locationPicked(index)
            }
            Accessible.name: qsTr("Locations")
        }
    }

    // ---- offline overlay and the busy pop-up of a retry
    Item {
        id: overlayHolder
        z: 4
        y: Theme.actionBarHeight
        width: parent.width
        height: parent.height - y
        AlertOffline {
            id: offlineHUD
            objectName: "offlineHUD"
            visible: logic.popups.overlayVisible
            onOfflineRetry: logic.offlineRetry()
            onOfflineSignout: logic.signOut()
        }
    }
    AlertLoading {
        id: loadingHUD
        objectName: "frameLoadingHUD"
    }
}
