import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The information screen of both families: four tiles (alerts, sensors,
// energy use, messages), the one dialog they open and the message composer.
// The family's screen sets the sizes and tells the body when it is active.
Item {
    id: body
    objectName: "thermostatInfoBody"

    property bool active: false
    property bool tablet: false
    property real tileSize: 130
    property real tileSpacing: 16
    property int columns: 2
    // Tablet: the tiles sit on a panel of this size (0: fits the tiles).
    property real panelWidth: 0
    property real panelHeight: 0
    readonly property alias logic: logic
    readonly property Item alertsButton: alertsButton
    readonly property Item sensorsButton: sensorsButton
    readonly property Item energyuseButton: energyuseButton
    readonly property Item messagesButton: messagesButton

    ThermostatInfoViewLogic {
        id: logic
        screenActive: body.active
        onDialogChanged: body.syncDialog()
        onLoadingChanged: logic.loading ? loadingHUD.open() : loadingHUD.close()
        onFocusMessageField: messageField.forceActiveFocus()
    }

    TileLook { id: platform }

    function syncDialog() {
        if (!logic.dialogOpen) {
            actionAlert.close()
            return
        }
        actionAlert.title = logic.dialogTitle
        switch (logic.dialogContent) {
        case "alerts": actionAlert.content = alertsAlertContent; break
        case "noAlerts": noteLabel.text = qsTr("No Alerts"); actionAlert.content = noteLabel; break
        case "sensorsLoading": actionAlert.content = sensorsAlertContentLoading; break
        case "sensors": actionAlert.content = sensorsAlertContent; break
        case "sensorsFault": noteLabel.text = qsTr("Failed to load sensor data"); actionAlert.content = noteLabel; break
        case "energy": actionAlert.content = energyuseAlertContent; break
        default: actionAlert.text = logic.dialogText; break
        }
        if (!actionAlert.opened)
            actionAlert.open()
    }

    // The dialog's heights scroll within these, from the window's height.
    readonly property real listMaxHeight: Math.min((Window.height > 0 ? Window.height : 480) - 130, 290)
    readonly property real energyMaxHeight: Math.min((Window.height > 0 ? Window.height : 480) - 130, 260)
    // The contents keep the dialog's side margins on the narrowest screens.
    readonly property real dialogContentWidth: Math.min(280, (Window.width > 0 ? Window.width : 320) - 60)

    Rectangle {
        anchors.fill: parent
        color: Theme.tileScreen
    }

    Rectangle {
        id: bgPanel
        objectName: "bgPanel"
        anchors.centerIn: parent
        visible: body.tablet && !logic.composerShown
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
        visible: !logic.composerShown

        ButtonInfoAlertsSkin {
            id: alertsButton
            objectName: "alertsButton"
            width: body.tileSize
            height: body.tileSize
            onClicked: logic.alertsButton_clickHandler()
        }
        ButtonInfoSensorsSkin {
            id: sensorsButton
            objectName: "sensorsButton"
            width: body.tileSize
            height: body.tileSize
            onClicked: logic.sensorsButton_clickHandler()
        }
        ButtonInfoEnergyUseSkin {
            id: energyuseButton
            objectName: "energyuseButton"
            width: body.tileSize
            height: body.tileSize
            onClicked: logic.energyuseButton_clickHandler()
        }
        ButtonInfoMessagesSkin {
            id: messagesButton
            objectName: "messagesButton"
            width: body.tileSize
            height: body.tileSize
            onClicked: logic.messagesButton_clickHandler()
        }
    }

    // ---- the composer
    // Phone: the whole tab; tablet: a centred card with its own buttons.
    Item {
        id: messageFieldGroup
        objectName: "messageFieldGroup"
        readonly property real margin: Theme.margin
        x: body.tablet ? Math.round((body.width - width) / 2) : margin
        y: body.tablet ? Math.max(margin, Math.round((body.height - height) / 2)) : margin
        width: body.tablet ? Math.min(body.width - 2 * margin, 560) : body.width - 2 * margin
        height: body.tablet ? Math.min(body.height - 2 * margin, 320) : body.height - 2 * margin
        visible: logic.composerShown

        ThemedText {
            id: composerTitle
            visible: body.tablet
            width: parent.width
            text: qsTr("Send Message")
            font.pixelSize: Theme.fontTitle
            font.bold: true
            Accessible.role: Accessible.Heading
        }

        Rectangle {
            id: messageRect
            objectName: "messageRect"
            anchors.top: body.tablet ? composerTitle.bottom : parent.top
            anchors.topMargin: body.tablet ? 12 : 0
            width: parent.width
            height: body.tablet ? Math.min(220, parent.height - composerTitle.height - 12 - composerButtons.height - 12)
                                : parent.height - messageDescLabel.height - 16
            radius: 12
            color: Theme.surface
            border.color: messageField.activeFocus ? Theme.primary : Theme.divider

            ScrollView {
                anchors.fill: parent
                anchors.margins: 4
                TextArea {
                    id: messageField
                    objectName: "messageField"
                    text: logic.messageText
                    onTextChanged: logic.messageText = text
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    placeholderText: qsTr("Write your message")
                    placeholderTextColor: Theme.textDisabled
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    color: Theme.textPrimary
                    background: null
                    Accessible.name: qsTr("Message")
                }
            }
        }

        ThemedText {
            id: messageDescLabel
            objectName: "messageDescLabel"
            visible: !body.tablet
            anchors.bottom: parent.bottom
            anchors.bottomMargin: platform.fullscreen ? 0 : 5
            width: parent.width
            text: qsTr("The message shows on the thermostat's screen until it is dismissed there.")
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontSmall
            color: Theme.textSecondary
        }

        Row {
            id: composerButtons
            visible: body.tablet
            anchors.top: messageRect.bottom
            anchors.topMargin: 12
            anchors.right: parent.right
            height: visible ? 45 : 0
            spacing: 12
            ButtonCloseMessageSkin {
                id: closeMessageButton
                objectName: "closeMessageButton"
                onClicked: logic.onCancelMessages()
            }
            ButtonSendMessageSkin {
                id: sendMessageButton
                objectName: "sendMessageButton"
                onClicked: logic.onAcceptMessages()
            }
        }
    }

    // ---- the dialog and its contents (made once, swapped in and out)
    Alert {
        id: actionAlert
        objectName: "actionAlert"
        buttons: [qsTr("OK")]
        onAccept: logic.onActionAccept()
        onCancel: logic.onActionClose()
    }

    AlertLoading {
        id: loadingHUD
        objectName: "loadingHUD"
        message: qsTr("Sending")
    }

    readonly property Item noteLabel: Text {
        id: noteLabel
        objectName: "noteLabel"
        width: body.dialogContentWidth
        topPadding: 20
        bottomPadding: 20
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: 16
        color: Theme.textSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    readonly property Item alertsAlertContent: ListView {
        id: alertsAlertDataGroup
        objectName: "alertsAlertContent"
        width: body.dialogContentWidth
        height: Math.min(contentHeight, body.listMaxHeight)
        interactive: contentHeight > height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: logic.alerts
        delegate: ThermostatAlertRow {
            required property var modelData
            width: ListView.view.width
            alert: modelData
        }
    }

    readonly property Item sensorsAlertContentLoading: Column {
        objectName: "sensorsAlertContentLoading"
        width: body.dialogContentWidth
        topPadding: 12
        bottomPadding: 12
        spacing: 10
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            running: logic.dialogContent === "sensorsLoading"
            color: Theme.primary
        }
        ThemedText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Reading the sensors")
            color: Theme.textSecondary
        }
    }

    readonly property Item sensorsAlertContent: Flickable {
        id: sensorsScroll
        objectName: "sensorsAlertContent"
        width: body.dialogContentWidth
        height: Math.min(contentHeight, body.listMaxHeight)
        contentHeight: sensorsAlertContentGroup.height
        interactive: contentHeight > height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: sensorsAlertContentGroup
            objectName: "sensorsAlertContentGroup"
            width: sensorsScroll.width
            Repeater {
                model: logic.sensorRows
                SensorRow {
                    required property var modelData
                    width: sensorsAlertContentGroup.width
                    label: modelData.label
                    current: modelData.current
                    high: modelData.high
                    low: modelData.low
                }
            }
        }
    }

    readonly property Item energyuseAlertContent: Flickable {
        id: energyScroll
        objectName: "energyuseAlertContent"
        width: body.dialogContentWidth
        height: Math.min(contentHeight, body.energyMaxHeight)
        contentHeight: energyGrid.height
        interactive: contentHeight > height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        component Cell: Text {
            width: energyGrid.width / 3
            height: 34
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            color: Theme.textPrimary
            Accessible.name: text
        }
        component Heading: Cell {
            font.pixelSize: Theme.fontSmall
            font.bold: true
            color: Theme.textSecondary
        }

        Grid {
            id: energyGrid
            width: energyScroll.width
            columns: 3
            Heading { text: "" }
            Heading { text: qsTr("Cooling"); horizontalAlignment: Text.AlignRight }
            Heading { text: qsTr("Heating"); horizontalAlignment: Text.AlignRight }
            Cell { text: qsTr("Today"); font.bold: true }
            Cell { objectName: "energyUseTodayCLabel"; text: logic.energy.todayc; horizontalAlignment: Text.AlignRight }
            Cell { objectName: "energyUseTodayHLabel"; text: logic.energy.todayh; horizontalAlignment: Text.AlignRight }
            Cell { text: qsTr("This Week"); font.bold: true }
            Cell { objectName: "energyUseWeekCLabel"; text: logic.energy.weekc; horizontalAlignment: Text.AlignRight }
            Cell { objectName: "energyUseWeekHLabel"; text: logic.energy.weekh; horizontalAlignment: Text.AlignRight }
            Cell { text: qsTr("Last Week"); font.bold: true }
            Cell { objectName: "energyUseLWeekCLabel"; text: logic.energy.lweekc; horizontalAlignment: Text.AlignRight }
            Cell { objectName: "energyUseLWeekHLabel"; text: logic.energy.lweekh; horizontalAlignment: Text.AlignRight }
        }
    }
}
