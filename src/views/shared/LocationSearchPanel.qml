import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The locations screens' search: the field with Cancel over the matching
// locations, shown while the logic has search open. The screen places it
// above the soft keyboard.
Rectangle {
    id: searchGroup
    objectName: "searchGroup"

    required property LocationsViewLogic logic

    function focusInput() { searchInput.forceActiveFocus() }

    visible: logic.search.open
    // A hidden item keeps the keyboard focus; a disabled one gives it up.
    enabled: logic.search.open
    z: 3
    color: Theme.background

    // A press on the panel never reaches the thermostat rows under it.
    PressShield {}

    Rectangle {
        id: searchBar
        width: parent.width
        height: 52
        color: Theme.surface
        TextField {
            id: searchInput
            objectName: "searchInput"
            x: Theme.margin - 4
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - searchCancelButton.width - 4
            height: 36
            placeholderText: qsTr("Location or owner")
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            color: Theme.textPrimary
            placeholderTextColor: Theme.textDisabled
            leftPadding: 12
            inputMethodHints: Qt.ImhNoPredictiveText
            background: Rectangle {
                radius: 18
                color: Theme.background
                border.width: searchInput.activeFocus ? 1.5 : 1
                border.color: searchInput.activeFocus ? Theme.primary : Theme.divider
            }
            Accessible.name: qsTr("Search locations")
            onTextChanged: searchGroup.logic.search.query = text
            Connections {
                target: searchGroup.logic.search
                function onQueryChanged() {
                    if (searchInput.text !== searchGroup.logic.search.query)
                        searchInput.text = searchGroup.logic.search.query
                }
            }
        }
        Item {
            id: searchCancelButton
            objectName: "searchCancelButton"
            anchors.right: parent.right
            width: cancelText.implicitWidth + 2 * Theme.margin
            height: parent.height
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Cancel")
            Accessible.onPressAction: searchGroup.logic.searchCancelClicked()
            Text {
                id: cancelText
                anchors.centerIn: parent
                text: qsTr("Cancel")
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                color: cancelTap.pressed ? Theme.primaryDark : Theme.primary
            }
            TapHandler {
                id: cancelTap
                onTapped: searchGroup.logic.searchCancelClicked()
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }
    ListView {
        id: searchList
        objectName: "searchList"
        anchors.top: searchBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: searchGroup.logic.search.results
        delegate: LocationItemRendererSearch {
            required property int index
            required property string name
            required property string name2
            width: ListView.view.width
            height: implicitHeight
            label: name
            message: name2
            onClicked: searchGroup.logic.searchPicked(index)
        }
        onMovementStarted: searchGroup.logic.searchListPressed()
        TapHandler {
            acceptedButtons: Qt.LeftButton
            grabPermissions: PointerHandler.TakeOverForbidden
            gesturePolicy: TapHandler.DragThreshold
            onPressedChanged: if (pressed) searchGroup.logic.searchListPressed()
        }
        ThemedText {
            anchors.centerIn: parent
            visible: searchList.count === 0
            text: qsTr("No matching location")
            color: Theme.textSecondary
        }
        Accessible.name: qsTr("Search results")
    }

    Connections {
        target: SoftKeyboard
        function onChanged() {
            if (!searchInput.activeFocus)
                return
            if (SoftKeyboard.visible)
                searchGroup.logic.keyboardShown()
            else
                searchGroup.logic.keyboardHidden()
        }
    }
}
