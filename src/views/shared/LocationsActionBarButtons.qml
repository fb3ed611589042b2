import QtQuick
import Norlet.Controls
import Norlet.Screens

// The locations screens' action area: search (a close mark while the search
// is open) and options, each shown as the screen's logic says.
//   ActionBar { actionContent: [ LocationsActionBarButtons { logic: logic } ] }
Row {
    id: buttons
    required property LocationsViewLogic logic
    height: parent ? parent.height : implicitHeight

    ActionBarButton {
        id: searchButton
        objectName: "searchButton"
        visible: buttons.logic.actionBar.searchButtonVisible
        // Nothing opens under the offline overlay.
        enabled: !buttons.logic.popups.overlayVisible
        icon: buttons.logic.search.open ? "qrc:/com/norlet/images/x.svg" : "qrc:/com/norlet/images/search.svg"
        name: buttons.logic.search.open ? qsTr("Close search") : qsTr("Search")
        onClicked: buttons.logic.searchButtonClicked()
    }
    ActionBarButton {
        id: actionButton
        objectName: "actionButton"
        visible: buttons.logic.actionBar.actionButtonVisible
        enabled: !buttons.logic.popups.overlayVisible
        icon: "qrc:/com/norlet/images/gear.svg"
        name: qsTr("Options")
        onClicked: buttons.logic.actionButtonClicked()
    }
}
