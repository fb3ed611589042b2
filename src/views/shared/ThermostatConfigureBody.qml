import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The configuration screen of both families: four tiles (home/away or
// holidays, schedule, fan, auxiliary), the choice dialog each opens, the
// failure message and the busy pop-up. The family's screen sets the sizes and
// tells the body when it is active.
Item {
    id: body
    objectName: "thermostatConfigureBody"

    property bool active: false
    property bool tablet: false
    property real tileSize: 130
    property real tileSpacing: 16
    property int columns: 2
    property real panelWidth: 0
    property real panelHeight: 0
    readonly property alias logic: logic
    readonly property Item vacationButton: vacationButton
    readonly property Item scheduleButton: scheduleButton
    readonly property Item fanButton: fanButton
    readonly property Item auxButton: auxButton

    ThermostatConfigureViewLogic {
        id: logic
        screenActive: body.active
        onDialogChanged: body.syncDialog()
        onLoadingChanged: logic.loading ? loadingHUD.open() : loadingHUD.close()
        onFailureChanged: {
            if (logic.failureOpen) {
                alert.open()
                alert.text = logic.failureMessage
            } else {
                alert.close()
            }
        }
    }

    function syncDialog() {
        if (!logic.dialogOpen) {
            actionAlert.close()
            return
        }
        actionAlert.title = logic.dialogTitle
        switch (logic.dialog) {
        case "vacation": actionAlert.content = vacationAlertContent; break
        case "schedule": actionAlert.content = scheduleAlertContent; break
        case "fan": actionAlert.content = fanAlertContent; break
        default: actionAlert.content = auxAlertContent; break
        }
        if (!actionAlert.opened)
            actionAlert.open()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.tileScreen
    }

    Rectangle {
        id: bgPanel
        objectName: "bgPanel"
        anchors.centerIn: parent
        visible: body.tablet
        width: body.panelWidth > 0 ? body.panelWidth : iconGroup.width + 2 * 28
        height: body.panelHeight > 0 ? body.panelHeight : iconGroup.height + 2 * 28
        radius: 20
        color: Theme.background
        border.color: Theme.divider
    }

    Grid {
        id: iconGroup
        objectName: "iconGroup"
        anchors.centerIn: parent
        columns: body.columns
        spacing: body.tileSpacing

        ButtonConfigureVacationSkin {
            id: vacationButton
            objectName: "vacationButton"
            width: body.tileSize
            height: body.tileSize
            text: logic.vacationLabel
            enabled: logic.vacationEnabled
            opacity: logic.vacationOpacity
            onClicked: logic.openDialog("vacation")
        }
        ButtonConfigureScheduleSkin {
            id: scheduleButton
            objectName: "scheduleButton"
            width: body.tileSize
            height: body.tileSize
            enabled: logic.scheduleEnabled
            opacity: logic.scheduleOpacity
            onClicked: logic.openDialog("schedule")
        }
        ButtonConfigureFanSkin {
            id: fanButton
            objectName: "fanButton"
            width: body.tileSize
            height: body.tileSize
            enabled: logic.fanEnabled
            opacity: logic.fanOpacity
            onClicked: logic.openDialog("fan")
        }
        // A hidden auxiliary tile keeps its place empty.
        Item {
            width: body.tileSize
            height: body.tileSize
            ButtonConfigureAuxiliarySkin {
                id: auxButton
                objectName: "auxButton"
                anchors.fill: parent
                visible: logic.auxVisible
                onClicked: logic.openDialog("aux")
            }
        }
    }

    Alert {
        id: actionAlert
        objectName: "actionAlert"
        buttons: [qsTr("OK"), qsTr("Cancel")]
        onAccept: logic.onActionAccept()
        onCancel: logic.onActionClose()
    }

    Alert {
        id: alert
        objectName: "failureAlert"
        buttons: [qsTr("OK")]
        title: qsTr("Alert")
        onAccept: logic.onAlertAccept()
        onCancel: logic.onAlertAccept()
    }

    AlertLoading {
        id: loadingHUD
        objectName: "loadingHUD"
        message: qsTr("Sending")
    }

    // The choices keep the dialog's side margins on the narrowest screens.
    readonly property real dialogContentWidth: Math.min(290, (Window.width > 0 ? Window.width : 320) - 60)

    component ChoiceContent: Column {
        property alias description: descriptionLabel.text
        property alias descriptionName: descriptionLabel.objectName
        property alias choices: bar.choices
        property alias barName: bar.objectName
        width: body.dialogContentWidth
        spacing: 16
        ThemedText {
            id: descriptionLabel
            width: parent.width
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.15
            color: Theme.textSecondary
        }
        SegmentedBar {
            id: bar
            width: parent.width
            enabled: logic.barEnabled
            selectedIndex: logic.barIndex
            onPicked: (index) => logic.barIndex = index
        }
    }

    readonly property Item vacationAlertContent: ChoiceContent {
        objectName: "vacationAlertContent"
        description: logic.vacationDescription
        choices: logic.vacationChoices
        descriptionName: "vacationDescriptionLabel"
        barName: "vacationButtonBar"
    }
    readonly property Item scheduleAlertContent: ChoiceContent {
        objectName: "scheduleAlertContent"
        description: qsTr("Select ON to follow the thermostat's programmed schedule. Select OFF to hold the present set points.")
        choices: [qsTr("On"), qsTr("Off")]
        barName: "scheduleButtonBar"
    }
    readonly property Item fanAlertContent: ChoiceContent {
        objectName: "fanAlertContent"
        description: qsTr("Select ON to run the fan all the time. Select AUTO to run it only while heating or cooling.")
        choices: [qsTr("On"), qsTr("Auto")]
        barName: "fanButtonBar"
    }
    readonly property Item auxAlertContent: ChoiceContent {
        objectName: "auxAlertContent"
        description: qsTr("Auxiliary heat is set at the thermostat; its setting is shown here.")
        choices: [qsTr("On"), qsTr("Off")]
        barName: "auxButtonBar"
    }
}
