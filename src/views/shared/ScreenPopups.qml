import QtQuick
import Norlet.Controls

// A screen's one-button message and busy pop-up, opened and closed as its
// logic says (loading, alertOpen, alertText, onAlertAccept()). Both are made
// the first time either shows, from a file of their own: most visits show
// neither, so the screen's first frame waits for neither their items nor
// their types.
Item {
    id: root

    property QtObject logic

    function made() {
        part.active = true
        return part.item
    }

    Connections {
        target: root.logic
        function onLoadingChanged() {
            if (root.logic.loading || part.item)
                root.made().showLoading()
        }
        function onAlertChanged() {
            if (root.logic.alertOpen || part.item)
                root.made().showAlert()
        }
    }

    LazyPart {
        id: part
        source: "ScreenPopupsContent.qml"
        onLoaded: item.logic = root.logic
    }
}
