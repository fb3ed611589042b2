import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The account-creation form, pushed from the sign-in screen of either family
// and built anew each time. The rules live in SignupViewLogic; this lays the
// form out and performs the navigation.
Item {
    id: view
    objectName: "SignupView"

    readonly property alias logic: logic
    // Phones use the whole width; a tablet keeps the form to a readable column.
    readonly property int formWidth: Math.min(view.width - 2 * Theme.margin, 560)

    ScreenActivity {
        id: activity
        screen: view
    }

    SignupViewLogic {
        id: logic
        screenActive: activity.active
        onOpenSelection: kind => view.whenIdle(nav => nav.push(Qt.resolvedUrl("SignupViewSelect.qml"), { kind: kind }))
        onOpenConfirm: record => view.whenIdle(nav => nav.push(Qt.resolvedUrl("SignupViewConfirm.qml"), { record: record }))
        onCloseRequested: view.whenIdle(nav => nav.pop())
        onFocusRequested: target => {
            if (target === "") {
                focusSink.forceActiveFocus()
                Qt.inputMethod.hide()
            }
        }
        onLoadingChanged: {
            if (logic.loading) {
                loadingHUD.message = logic.loadingMessage
                loadingHUD.open()
            } else {
                loadingHUD.close()
            }
        }
        onAlertChanged: {
            if (logic.alertOpen) {
                alert.open()
                alert.title = logic.alertTitle
                alert.text = logic.alertText
            } else {
                alert.close()
            }
        }
    }

    // A navigation asked for during a transition waits for it to end; one
    // asked for while this form is not on top is dropped.
    function whenIdle(action) {
        const nav = view.StackView.view
        if (!nav || nav.currentItem !== view)
            return
        if (!nav.busy) {
            action(nav)
            return
        }
        const once = function () {
            if (nav.busy)
                return
            nav.busyChanged.disconnect(once)
            if (nav.currentItem === view)
                action(nav)
        }
        nav.busyChanged.connect(once)
    }

    Item {
        id: focusSink
        focus: true
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    FocusScroller {
        id: scroller
        anchors.top: actionBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: logic.keyboardOffset
        contentHeight: content.height

        Column {
            id: content
            x: (scroller.width - width) / 2
            width: view.formWidth
            topPadding: Theme.margin
            bottomPadding: Theme.margin + 8
            spacing: 8

            Rectangle {
                id: deviceChoicePanel
                objectName: "deviceChoicePanel"
                visible: logic.supportDeviceID
                width: parent.width
                height: deviceColumn.height
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.divider

                Column {
                    id: deviceColumn
                    width: parent.width

                    Item {
                        id: idChoiceRow
                        width: parent.width
                        height: 46
                        CheckboxSkin {
                            id: idChoiceCheckbox
                            objectName: "idChoiceCheckbox"
                            anchors.left: parent.left
                            anchors.leftMargin: 10
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Add my thermostat")
                            checked: logic.idChoice
                            onToggled: logic.idChoice = checked
                        }
                    }
                    Item {
                        id: devicePanel
                        width: parent.width
                        height: idRow.height
                        visible: logic.showDeviceIDField
                        SignupFieldRow {
                            id: idRow
                            logic: logic
                            name: "idField"
                            caption: qsTr("Device ID")
                            formatted: true
                            pairs: true
                            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhPreferUppercase
                        }
                    }
                }
            }

            SectionCaption { text: qsTr("Your details") }

            Rectangle {
                id: userinfoPanel
                objectName: "userinfoPanel"
                width: parent.width
                height: userColumn.height
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.divider

                Column {
                    id: userColumn
                    width: parent.width
                    SignupFieldRow {
                        logic: logic; name: "firstnameField"; caption: qsTr("First name"); divider: false
                    }
                    SignupFieldRow {
                        logic: logic; name: "lastnameField"; caption: qsTr("Last name")
                    }
                    SignupFieldRow {
                        logic: logic; name: "phoneField"; caption: qsTr("Phone")
                        visible: logic.supportPhoneNumber
                        height: visible ? implicitHeight : 0
                        inputMethodHints: Qt.ImhDialableCharactersOnly
                    }
                    SignupFieldRow {
                        logic: logic; name: "usernameField"; caption: qsTr("E-mail")
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    }
                    SignupFieldRow {
                        logic: logic; name: "passwordField"; caption: qsTr("Password")
                    }
                    SignupFieldRow {
                        logic: logic; name: "passwordField2"; caption: qsTr("Confirm")
                    }
                }
            }

            SectionCaption { text: qsTr("Address") }

            Rectangle {
                id: addressPanel
                objectName: "addressPanel"
                width: parent.width
                height: addressColumn.height
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.divider

                Column {
                    id: addressColumn
                    width: parent.width
                    SignupFieldRow {
                        logic: logic; name: "countryField"; caption: qsTr("Country"); divider: false
                    }
                    SignupFieldRow {
                        logic: logic; name: "addressField"; caption: qsTr("Address")
                    }
                    SignupFieldRow {
                        logic: logic; name: "cityField"; caption: qsTr("City")
                    }
                    SignupFieldRow {
                        logic: logic; name: "stateField"; caption: qsTr("State")
                    }
                    SignupFieldRow {
                        logic: logic; name: "zipcodeField"; caption: qsTr("Zip code")
                        inputMethodHints: Qt.ImhNoPredictiveText
                    }
                    SignupFieldRow {
                        logic: logic; name: "timezoneField"; caption: qsTr("Time zone")
                    }
                }
            }

            Item { width: 1; height: 8 }

            ButtonAccountSendSkin {
                id: createButton
                objectName: "createButton"
                width: parent.width
                height: Theme.buttonHeight
                onClicked: logic.create_clickHandler()
            }

            Item {
                id: scrollerSpacer
                width: 1
                height: logic.keyboardOffset
            }
        }
    }

    component SectionCaption: Text {
        leftPadding: 14
        topPadding: 6
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.bold: true
        font.capitalization: Font.AllUppercase
        color: Theme.textSecondary
        textFormat: Text.PlainText
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    // The bar: title, and the close cross in its navigation area.
    ActionBar {
        id: actionBar
        title: qsTr("Create an Account")
        navigationContent: [
            ActionBarButton {
                id: closeButton
                objectName: "closeButton"
                icon: "qrc:/com/norlet/images/x.svg"
                name: qsTr("Close")
                onClicked: logic.close_clickHandler()
            }
        ]
    }

    // A tap outside every input takes the keyboard away.
    MouseArea {
        anchors.fill: parent
        z: 1000
        propagateComposedEvents: true
        onPressed: mouse => {
            const item = view.Window.activeFocusItem
            if (item && item !== focusSink && !(item.contains && item.contains(item.mapFromItem(view, mouse.x, mouse.y)))) {
                focusSink.forceActiveFocus()
                Qt.inputMethod.hide()
            }
            mouse.accepted = false
        }
    }

    Alert {
        id: alert
        buttons: [qsTr("OK")]
        onAccept: logic.onAlertAccept()
    }
    AlertLoading {
        id: loadingHUD
    }
}
