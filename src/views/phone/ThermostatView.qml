import QtQuick
import QtQuick.Controls
import Norlet.Controls

// The thermostat screen on a phone, pushed over the locations screen: the
// location's name as the title (a tap opens the location switcher), the
// three tabs, home, the messages mode of the information tab's composer and
// the offline overlay. ThermostatViewLogic decides what shows.
Item {
    id: view
    objectName: "ThermostatView"

    property alias logic: logic

    ThermostatViewLogic {
        id: logic
        tablet: false
        screenActive: view.StackView.status === StackView.Active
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
        function onShownChanged() { view.syncPopups() }
    }
    Component.onCompleted: syncPopups()

    function syncPopups() {
        if (logic.loadingOpen && !loadingHUD.visible)
            loadingHUD.open()
        else if (!logic.loadingOpen && loadingHUD.visible)
            loadingHUD.close()
        if (logic.switcherOpen && !locationsCallout.visible)
            locationsCallout.open()
        else if (!logic.switcherOpen && locationsCallout.visible)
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

        navigation: [
            LocationsActionButton {
                id: homeButton
                objectName: "homeButton"
                visible: !logic.messagesMode
                icon: "qrc:/com/norlet/images/home.svg"
                name: qsTr("Home")
                onClicked: logic.homeClicked()
            },
            LocationsActionButton {
                id: closeButton
                objectName: "closeButton"
                visible: logic.messagesMode
                icon: "qrc:/com/norlet/images/x.svg"
                name: qsTr("Close message")
                onClicked: logic.closeClicked()
            }
        ]
        titleArea: [
            Item {
                id: locationButton
                objectName: "locationButton"
                visible: !logic.messagesMode
                anchors.fill: parent
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Location %1, choose another").arg(logic.title)
                Accessible.onPressAction: logic.locationButtonClicked()
                Rectangle {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, locationRow.implicitWidth + 20)
                    height: 34
                    radius: 17
                    color: Theme.textOnPrimary
                    opacity: locationTap.pressed ? 0.25 : 0.12
                }
                Row {
                    id: locationRow
                    anchors.centerIn: parent
                    spacing: 6
                    Text {
                        id: locationLabel
                        objectName: "locationLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, locationButton.width - 34)
                        elide: Text.ElideRight
                        text: logic.title
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                        color: Theme.textOnPrimary
                    }
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 8
                        sourceSize: Qt.size(24, 16)
                        source: "qrc:/com/norlet/images/down.svg"
                    }
                }
                TapHandler {
                    id: locationTap
                    onTapped: logic.locationButtonClicked()
                }
            },
            Text {
                id: titleLabel
                objectName: "titleLabel"
                visible: logic.messagesMode
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: logic.title
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.bold: true
                color: Theme.textOnPrimary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        ]
        actions: [
            LocationsActionButton {
                id: actionButton
                objectName: "actionButton"
                visible: logic.messagesMode
                icon: "qrc:/com/norlet/images/share.svg"
                name: qsTr("Send message")
                onClicked: logic.sendClicked()
            },
            // Keeps the title centred while the right side is empty.
            Item {
                width: homeButton.visible ? homeButton.width : 0
                height: 1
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
            visible: logic.overlayVisible
            onOfflineRetry: logic.offlineRetry()
            onOfflineSignout: logic.signOut()
        }
    }
    AlertLoading {
        id: loadingHUD
        objectName: "frameLoadingHUD"
    }
}
