import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

// The account's locations on a phone: one page per location with arrows and
// dots, the selected location's thermostats, the last update with the refresh
// button, search, options and the offline overlay. LocationsViewLogic decides
// everything shown; this file lays it out and forwards taps.
Item {
    id: view
    objectName: "LocationsView"

    property alias logic: logic

    LocationsViewLogic {
        id: logic
        tablet: false
        screenActive: view.StackView.status === StackView.Active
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
        function onFocusSearchInput() { searchInput.forceActiveFocus() }
        function onPagerMoveTo(index) { scroller.setSelectedIndex(index) }
        function onShownChanged() { view.syncPopups() }
    }
    Component.onCompleted: syncPopups()

    // The pop-ups open and close as the logic says.
    function syncPopups() {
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

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // ---- action bar
    ActionBar {
        id: actionBar
        title: logic.title
        actionContent: [ LocationsActionBarButtons { logic: logic } ]
    }

    // ---- the pager of locations with its arrows and dots
    Rectangle {
        id: pagerArea
        y: actionBar.height
        width: parent.width
        height: view.pagerHeight
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.primary }
            GradientStop { position: 1; color: Theme.primaryDark }
        }

        HScrollPanel {
            id: scroller
            objectName: "scroller"
            anchors.fill: parent
            dataProvider: logic.pages
            itemRenderer: Component {
                LocationPage {
                    required index
                    pages: logic.pages
                    outerDocument: view
                }
            }
            onChange: logic.pagerChanged(selectedIndex)
            Connections {
                target: logic.pages
                function onCountChanged() { scroller.logic.setPageCount(logic.pages.count) }
            }
        }

        LocationsNavButton {
            id: leftNav
            objectName: "leftNav"
            x: 0
            y: (parent.height - height) / 2
            visible: logic.leftNavVisible
            skin: Component { ButtonLeftSkin {} }
            name: qsTr("Previous location")
            onClicked: logic.leftNavClicked()
        }
        LocationsNavButton {
            id: rightNav
            objectName: "rightNav"
            x: parent.width - width
            y: (parent.height - height) / 2
            visible: logic.rightNavVisible
            skin: Component { ButtonRightSkin {} }
            name: qsTr("Next location")
            onClicked: logic.rightNavClicked()
        }

        Dots {
            id: dots
            objectName: "dots"
            visible: logic.dotsVisible
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 12
            count: logic.dotsCount
            current: logic.dotsCurrent
            dotColor: Theme.textOnPrimary
            dotSize: 6
        }
    }

    // ---- last update and the refresh button
    Rectangle {
        id: statusBand
        y: pagerArea.y + pagerArea.height
        width: parent.width
        height: view.bandHeight
        color: Theme.surface
        Text {
            id: lastUpdateLabel
            objectName: "lastUpdateLabel"
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.margin
            width: parent.width - x - refreshArea.width
            elide: Text.ElideRight
            text: logic.lastUpdateText
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            color: Theme.textSecondary
            Accessible.name: text
        }
        Item {
            id: refreshArea
            objectName: "refreshArea"
            anchors.right: parent.right
            width: 44
            height: parent.height
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Refresh")
            Accessible.onPressAction: logic.refreshTapped()
            Rectangle {
                anchors.centerIn: parent
                width: 24
                height: 24
                radius: 12
                color: refreshTap.pressed ? Theme.primaryDark : Theme.primary
                Image {
                    id: refreshButton
                    objectName: "refreshButton"
                    anchors.centerIn: parent
                    visible: !logic.refreshing
                    source: "qrc:/com/norlet/images/refresh.svg"
                    sourceSize: Qt.size(16, 16)
                }
                Spinner {
                    id: refreshSpinner
                    objectName: "refreshSpinner"
                    anchors.centerIn: parent
                    visible: logic.refreshing
                    running: visible
                    size: 16
                    color: Theme.textOnPrimary
                }
            }
            TapHandler {
                id: refreshTap
                onTapped: logic.refreshTapped()
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
    }

    // ---- the selected location's thermostats
    ListView {
        id: equipmentList
        objectName: "equipmentList"
        y: statusBand.y + statusBand.height
        width: parent.width
        height: parent.height - y
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: logic.equipment
        delegate: LocationsItemRendererPhone {
            required property int index
            required property var model
            width: ListView.view.width
            height: implicitHeight
            label: model.name
            iconSource: model.iconSource
            message: model.message
            temperature: model.temperature
            alertCount: model.alertCount
            selected: index === logic.listSelection
            onClicked: logic.rowTapped(index)
        }
        Accessible.name: qsTr("Thermostats")
    }

    // ---- search panel, above the soft keyboard
    Rectangle {
        id: searchGroup
        objectName: "searchGroup"
        visible: logic.searchOpen
        // A hidden item keeps the keyboard focus; a disabled one gives it up.
        enabled: logic.searchOpen
        z: 3
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: logic.searchBottom
        anchors.top: actionBar.bottom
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
                onTextChanged: logic.searchQuery = text
                Connections {
                    target: logic
                    function onSearchQueryChanged() {
                        if (searchInput.text !== logic.searchQuery)
                            searchInput.text = logic.searchQuery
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
                Accessible.onPressAction: logic.searchCancelClicked()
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
                    onTapped: logic.searchCancelClicked()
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
            model: logic.searchResults
            delegate: LocationItemRendererSearch {
                required property int index
                required property string name
                required property string name2
                width: ListView.view.width
                height: implicitHeight
                label: name
                message: name2
                onClicked: logic.searchPicked(index)
            }
            onMovementStarted: logic.searchListPressed()
            TapHandler {
                acceptedButtons: Qt.LeftButton
                grabPermissions: PointerHandler.TakeOverForbidden
                gesturePolicy: TapHandler.DragThreshold
                onPressedChanged: if (pressed) logic.searchListPressed()
            }
            Text {
                anchors.centerIn: parent
                visible: searchList.count === 0
                text: qsTr("No matching location")
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                color: Theme.textSecondary
                Accessible.name: text
            }
            Accessible.name: qsTr("Search results")
        }
    }
    Connections {
        target: SoftKeyboard
        function onChanged() {
            if (!searchInput.activeFocus)
                return
            if (SoftKeyboard.visible)
                logic.keyboardShown()
            else
                logic.keyboardHidden()
        }
    }

    // ---- offline overlay, busy pop-up, options and account
    AlertOffline {
        id: offlineHUD
        objectName: "offlineHUD"
        parent: overlayHolder
        visible: logic.overlayVisible
        onOfflineRetry: logic.offlineRetry()
        onOfflineSignout: logic.signOut()
    }
    Item {
        id: overlayHolder
        z: 4
        y: actionBar.height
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
        onAccept: logic.actionAccepted()
    }
    LocationsOptionsContent {
        id: actionAlertContent
        objectName: "actionAlertContent"
        visible: false
        onAccountClicked: logic.accountButtonClicked()
        onLogoutClicked: logic.signOut()
    }
    LocationsAccountContent {
        id: accountAlertContent
        objectName: "accountAlertContent"
        visible: false
        account: logic.account
    }
}
