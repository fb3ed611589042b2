import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The control tab on a phone: the selected thermostat's name with the
// refresh mark, its page in the pager, the location's weather, and the
// confirmation panel that slides in after the last step of an edit.
Item {
    id: view
    objectName: "ThermostatControlView"

    property alias logic: logic

    ScreenActivity {
        id: activity
        screen: view
        inTab: true
    }

    ThermostatControlViewLogic {
        id: logic
        tablet: false
        screenActive: activity.active
    }

    readonly property bool compact: !logic.fullScreen
    readonly property int titleHeight: 34

    Rectangle {
        objectName: "controlBackground"
        anchors.fill: parent
        color: Theme.controlScreen
    }

    // ---- title bar with the refresh mark
    Item {
        id: titleBar
        width: parent.width
        height: view.titleHeight
        ThemedText {
            id: equipmentTitleLabel
            objectName: "equipmentTitleLabel"
            anchors.verticalCenter: parent.verticalCenter
            x: refreshButtonGroup.width
            width: parent.width - 2 * x
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: logic.title
            font.pixelSize: Theme.fontTitle
            font.bold: true
            Accessible.role: Accessible.Heading
        }
        RefreshButton {
            id: refreshButtonGroup
            objectName: "refreshButtonGroup"
            anchors.right: parent.right
            width: 44
            height: parent.height
            refreshing: logic.refreshing
            onTapped: logic.refreshTapped()
        }
    }

    // ---- the pager and the pop-ups
    ThermostatControlBody {
        id: body
        anchors.fill: parent
        logic: logic
        pagerY: view.compact ? 30 : view.titleHeight
        pagerHeight: 191
        dotsY: pagerY + pagerHeight + 2
        pageComponent: Component {
            ThermostatControlPage {
                required index
                pages: view.logic.pages
            }
        }
    }

    // ---- today's weather and the next three days
    ThermostatWeatherBlock {
        id: weatherBlock
        objectName: "weatherBlock"
        visible: logic.weather.visible
        x: 10
        y: body.dotsY + 12
        width: parent.width - 20
        height: Math.max(0, parent.height - y - 8)
        logic: logic
    }
    ThemedText {
        id: errorLabel
        objectName: "errorLabel"
        visible: !logic.weather.visible
        x: Theme.margin
        y: body.dotsY + 12
        width: parent.width - 2 * x
        height: Math.max(0, parent.height - y - 8)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        text: logic.weather.noWeatherText
        font.pixelSize: Theme.fontSmall
        color: Theme.textSecondary
    }

    // ---- the confirmation panel
    Rectangle {
        id: hwConfirmationPanel
        objectName: "hwConfirmationPanel"
        z: 5
        width: parent.width
        // Clear of the warmer button, which may still be pressed while it shows.
        height: view.compact ? 56 : 54
        y: -height - 6
        // Slid out it is hidden, so a screen reader cannot reach its buttons.
        visible: y > -height
        color: Theme.surface
        SoftShadow {
            z: -1
            anchors.fill: parent
            offsetY: 2
            spread: 6
            strength: 0.25
        }
        ButtonHWCancelSkin {
            id: hwConfirmationPanelButton1
            objectName: "hwConfirmationPanelButton1"
            x: 10
            y: view.compact ? 10 : (parent.height - height) / 2
            width: 88
            onClicked: logic.cancelClicked()
        }
        ThemedText {
            anchors.left: hwConfirmationPanelButton1.right
            anchors.right: hwConfirmationPanelButton2.left
            anchors.verticalCenter: hwConfirmationPanelButton1.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Send the new settings?")
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
        ButtonHWSendSkin {
            id: hwConfirmationPanelButton2
            objectName: "hwConfirmationPanelButton2"
            x: parent.width - width - 10
            y: hwConfirmationPanelButton1.y
            width: 88
            onClicked: logic.sendClicked()
        }
    }

    state: logic.viewState
    states: [
        State { name: "default" },
        State {
            name: "edit"
            PropertyChanges { target: hwConfirmationPanel; y: 0 }
        }
    ]
    transitions: Transition {
        NumberAnimation { target: hwConfirmationPanel; property: "y"; duration: 250; easing.type: Easing.OutCubic }
    }
}
