import QtQuick
import Norlet.Controls

// The locations screens' pop-ups: the offline overlay under the action bar,
// the busy pop-up and the options / account message, opened and closed as
// the logic says. Fills the screen; only the overlay takes presses.
Item {
    id: popups

    required property LocationsViewLogic logic
    // The overlay starts under the action bar.
    property real overlayTop: 0

    z: 4

    Connections {
        target: popups.logic
        function onShownChanged() { popups.sync() }
    }
    Component.onCompleted: sync()

    function sync() {
        if (logic.loadingOpen && !loadingHUD.visible)
            loadingHUD.open()
        else if (!logic.loadingOpen && loadingHUD.visible)
            loadingHUD.close()
        if (logic.actionAlertOpen) {
            if (!actionAlert.visible)
                actionAlert.open()
            actionAlert.title = logic.actionAlertTitle
            const body = logic.actionAlertKind === "account" ? accountAlertContent : actionAlertContent
            if (actionAlert.content !== body)
                actionAlert.content = body
        } else if (actionAlert.visible) {
            actionAlert.close()
        }
    }

    AlertOffline {
        id: offlineHUD
        objectName: "offlineHUD"
        parent: overlayHolder
        visible: popups.logic.overlayVisible
        onOfflineRetry: popups.logic.offlineRetry()
        onOfflineSignout: popups.logic.signOut()
    }
    Item {
        id: overlayHolder
        y: popups.overlayTop
        width: parent.width
        height: parent.height - y
    }
    AlertLoading {
        id: loadingHUD
        objectName: "loadingHUD"
    }
    Alert {
        id: actionAlert
        objectName: "actionAlert"
        buttons: [qsTr("Close")]
        title: qsTr("Options")
        onAccept: popups.logic.actionAccepted()
    }
    LocationsOptionsContent {
        id: actionAlertContent
        objectName: "actionAlertContent"
        visible: false
        onAccountClicked: popups.logic.accountButtonClicked()
        onLogoutClicked: popups.logic.signOut()
    }
    LocationsAccountContent {
        id: accountAlertContent
        objectName: "accountAlertContent"
        visible: false
        account: popups.logic.account
    }
}
