import QtQuick
import Norlet.Controls

// What ScreenPopups makes the first time either pop-up shows: the screen's
// one-button message and its busy pop-up.
Item {
    id: popups

    property QtObject logic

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
