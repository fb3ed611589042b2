import QtQuick
import Norlet.Controls
import Norlet.Screens

// The locations screens' pop-ups: the offline overlay under the action bar,
// the busy pop-up and the options / account message, opened and closed as
// the logic says. Fills the screen; only the overlay takes presses.
//
// Each is made the first time the logic asks for it and kept from then on:
// most visits never see one, and making them all came to a good part of the
// screen's first frame.
Item {
    id: popups

    required property LocationsViewLogic logic
    // The overlay starts under the action bar.
    property real overlayTop: 0

    z: 4

    Connections {
        target: popups.logic.popups
        function onShownChanged() { popups.sync() }
    }
    Connections {
        target: popups.logic.alert
        function onShownChanged() { popups.sync() }
    }
    Component.onCompleted: sync()

    function sync() {
        if (logic.popups.loadingOpen)
            loadingHUD.active = true
        const hud = loadingHUD.item
        if (hud) {
            if (logic.popups.loadingOpen && !hud.visible)
                hud.open()
            else if (!logic.popups.loadingOpen && hud.visible)
                hud.close()
        }
        if (logic.alert.open)
            actionAlert.active = true
        const alert = actionAlert.item
        if (!alert)
            return
        if (logic.alert.open) {
            if (!alert.visible)
                alert.open()
            alert.title = logic.alert.title
            const body = logic.alert.kind === "account" ? alert.accountContent : alert.optionsContent
            if (alert.content !== body)
                alert.content = body
        } else if (alert.visible) {
            alert.close()
        }
    }

    Item {
        id: overlayHolder
        y: popups.overlayTop
        width: parent.width
        height: parent.height - y

        // Shown while the logic says; what it shows is made the first time
        // it shows on the screen on display. A screen made ahead, while the
        // sign-in call is out, has no list yet and asks for the overlay it
        // will not show once the list has come.
        LazyPart {
            id: offlineHUD
            objectName: "offlineHUD"
            anchors.fill: parent
            z: 10
            wanted: popups.logic.popups.overlayVisible && popups.logic.screenActive
            visible: popups.logic.popups.overlayVisible
            sourceComponent: AlertOffline {
                onOfflineRetry: popups.logic.offlineRetry()
                onOfflineSignout: popups.logic.signOut()
            }
        }
    }
    Loader {
        id: loadingHUD
        active: false
        sourceComponent: AlertLoading {
            objectName: "loadingHUD"
        }
    }
    Loader {
        id: actionAlert
        active: false
        sourceComponent: Alert {
            id: dialog
            objectName: "actionAlert"
            buttons: [qsTr("Close")]
            title: qsTr("Options")
            onAccept: popups.logic.actionAccepted()

            readonly property Item optionsContent: LocationsOptionsContent {
                objectName: "actionAlertContent"
                visible: false
                // Narrower on the smallest phones, as the account's body.
                width: Math.min(implicitWidth, dialog.width - 20 - 2 * Theme.margin)
                onAccountClicked: popups.logic.accountButtonClicked()
                onLogoutClicked: popups.logic.signOut()
            }
            readonly property Item accountContent: LocationsAccountContent {
                objectName: "accountAlertContent"
                visible: false
                // Narrower on the smallest phones, so the box keeps its margin.
                width: Math.min(implicitWidth, dialog.width - 20 - 2 * Theme.margin)
                account: popups.logic.alert.account
            }
        }
    }
}
