import QtQuick
import Norlet.Controls
import Norlet.Screens

// The sign-in screen's one-button message and busy pop-up, made the first
// time either shows (LoginBody): most starts show neither, so the first frame
// does not wait for them.
Item {
    id: popups

    property LoginViewLogic logic

    function showLoading() {
        popups.logic.loading ? loadingHUD.open() : loadingHUD.close()
    }
    function showAlert() {
        if (popups.logic.alertOpen) {
            alert.open()
            alert.text = popups.logic.alertText
        } else {
            alert.close()
        }
    }

    Alert {
        id: alert
        buttons: [qsTr("OK")]
        onAccept: popups.logic.onAlertAccept()
    }
    AlertLoading {
        id: loadingHUD
    }
}
