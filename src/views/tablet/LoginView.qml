import QtQuick
import QtQuick.Controls
import Norlet.Controls

// Sign-in, the first screen of the tablet navigator. The rules live in
// LoginViewLogic; this lays the form out, hosts the terms and feedback
// callouts and performs the navigation.
Item {
    id: view
    objectName: "LoginView"

    readonly property alias logic: logic

    LoginViewLogic {
        id: logic
        tablet: true
        screenActive: view.StackView.status === StackView.Active
        onSignedIn: view.whenIdle(nav => nav.push(Qt.resolvedUrl("LocationsView.qml")))
        onTermsOpenChanged: logic.termsOpen ? termsCallout.open() : termsCallout.close()
        onFeedbackOpenChanged: logic.feedbackOpen ? feedbackCallout.open() : feedbackCallout.close()
        onOpenSignup: {
            if (logic.signupUrl.toString() !== "")
                view.whenIdle(nav => nav.push(logic.signupUrl))
        }
        onFocusRequested: target => view.moveFocus(target)
        onLoadingChanged: logic.loading ? loadingHUD.open() : loadingHUD.close()
        onAlertChanged: {
            if (logic.alertOpen) {
                alert.open()
                alert.text = logic.alertText
            } else {
                alert.close()
            }
        }
    }

    // A push asked for during a transition waits for it to end; one asked
    // for while another screen is coming in on top (a second press on a
    // link) is dropped, so a screen is never pushed twice.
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

    function moveFocus(target) {
        if (target === "username") {
            usernameField.forceActiveFocus()
        } else if (target === "password") {
            passwordField.forceActiveFocus()
        } else {
            focusSink.forceActiveFocus()
            Qt.inputMethod.hide()
        }
    }

    function inside(item, x, y) {
        const p = item.mapFromItem(view, x, y)
        return item.visible && item.contains(p)
    }

    // What a tap at (x, y) of the screen lands on, as the logic names it.
    function partAt(x, y) {
        if (inside(usernameField, x, y)) return "usernameField"
        if (inside(passwordField, x, y)) return "passwordField"
        if (inside(usernameLabel, x, y)) return "usernameLabel"
        if (inside(passwordLabel, x, y)) return "passwordLabel"
        if (inside(userinfoPanel, x, y)) return "userinfoPanel"
        if (inside(rememberCheckbox, x, y)) return "rememberCheckbox"
        if (inside(rememberPanel, x, y)) return "rememberPanel"
        return ""
    }

    // Takes keyboard focus away from the inputs.
    Item {
        id: focusSink
        focus: true
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.primaryLight }
            GradientStop { position: 0.55; color: Theme.background }
        }
    }

    Column {
        id: loginGroup
        objectName: "loginGroup"
        width: 380
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: logic.formOffset
        spacing: 14

        Image {
            id: logo
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/com/norlet/images/logo.svg"
            sourceSize.height: 46
            fillMode: Image.PreserveAspectFit
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Norlet")
        }

        Item { width: 1; height: 6 }

        Rectangle {
            id: userinfoPanel
            objectName: "userinfoPanel"
            width: parent.width
            height: usernameRow.height + separator.height + passwordRow.height
            radius: Theme.radius
            color: Theme.surface
            border.color: Theme.divider

            MouseArea {
                anchors.fill: parent
                onClicked: mouse => logic.userinfoPanel_clickHandler(
                               view.partAt(mapToItem(view, mouse.x, mouse.y).x, mapToItem(view, mouse.x, mouse.y).y),
                               mouse.y, userinfoPanel.height)
            }

            Item {
                id: usernameRow
                width: parent.width
                height: 48

                Text {
                    id: usernameLabel
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 82
                    text: qsTr("E-mail")
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    color: Theme.textPrimary
                    textFormat: Text.PlainText
                    Accessible.name: text
                }
                ElidingTextField {
                    id: usernameField
                    objectName: "usernameField"
                    anchors.left: usernameLabel.right
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    text: logic.username
                    onTextEdited: logic.username = text
                    placeholderText: qsTr("name@example.com")
                    placeholderTextColor: Theme.textDisabled
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    textColor: Theme.textPrimary
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    background: null
                    leftPadding: 0
                    rightPadding: 8
                    Accessible.name: qsTr("E-mail address")
                    Keys.onReleased: event => logic.usernameField_keyUpHandler(event.key)
                    onActiveFocusChanged: activeFocus ? view.input_focusInHandler(this) : view.input_focusOutHandler(this)
                }
            }
            Rectangle {
                id: separator
                anchors.top: usernameRow.bottom
                x: 14
                width: parent.width - 14
                height: 1
                color: Theme.divider
            }
            Item {
                id: passwordRow
                anchors.top: separator.bottom
                width: parent.width
                height: 48

                Text {
                    id: passwordLabel
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 82
                    text: qsTr("Password")
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    color: Theme.textPrimary
                    textFormat: Text.PlainText
                    Accessible.name: text
                }
                TextField {
                    id: passwordField
                    objectName: "passwordField"
                    anchors.left: passwordLabel.right
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    text: logic.password
                    onTextEdited: logic.password = text
                    echoMode: TextInput.Password
                    placeholderText: qsTr("Required")
                    placeholderTextColor: Theme.textDisabled
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    color: Theme.textPrimary
                    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhSensitiveData | Qt.ImhHiddenText
                    background: null
                    leftPadding: 0
                    rightPadding: 8
                    Accessible.name: qsTr("Password")
                    Keys.onReleased: event => logic.passwordField_keyUpHandler(event.key)
                    onActiveFocusChanged: activeFocus ? view.input_focusInHandler(this) : view.input_focusOutHandler(this)
                }
            }
        }

        Rectangle {
            id: rememberPanel
            objectName: "rememberPanel"
            width: parent.width
            height: 48
            radius: Theme.radius
            color: Theme.surface
            border.color: Theme.divider

            MouseArea {
                anchors.fill: parent
                onClicked: mouse => logic.rememberPanel_clickHandler(
                               view.partAt(mapToItem(view, mouse.x, mouse.y).x, mapToItem(view, mouse.x, mouse.y).y))
            }
            CheckboxSkin {
                id: rememberCheckbox
                objectName: "rememberCheckbox"
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                checked: logic.remember
                onToggled: logic.remember = checked
                text: qsTr("Remember me")
            }
        }

        Item { width: 1; height: 2 }

        ButtonLoginSkin {
            id: loginButton
            objectName: "loginButton"
            width: parent.width
            height: Theme.buttonHeight + 4
            text: qsTr("Sign In")
            onClicked: logic.loginButton_clickHandler()
        }

        ButtonSignupSkin {
            id: signupButton
            objectName: "signupButton"
            width: parent.width
            height: Theme.buttonHeight + 4
            text: qsTr("Create Account")
            onClicked: logic.signupButton_clickHandler()
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            topPadding: 4

            Text {
                id: termsLink
                objectName: "termsLink"
                text: qsTr("Terms of Use")
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall + 1
                color: termsArea.pressed ? Theme.primaryDark : Theme.primary
                textFormat: Text.PlainText
                Accessible.role: Accessible.Link
                Accessible.name: text
                Accessible.onPressAction: logic.terms_clickHandler()
                MouseArea {
                    id: termsArea
                    anchors.fill: parent
                    anchors.margins: -8
                    onPressed: logic.terms_clickHandler()
                }
            }
            Text {
                text: "\u00b7"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall + 1
                color: Theme.textSecondary
                textFormat: Text.PlainText
            }
            Text {
                id: feedbackLink
                objectName: "feedbackLink"
                text: qsTr("Send Feedback")
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall + 1
                color: feedbackArea.pressed ? Theme.primaryDark : Theme.primary
                textFormat: Text.PlainText
                Accessible.role: Accessible.Link
                Accessible.name: text
                Accessible.onPressAction: logic.feedback_clickHandler()
                MouseArea {
                    id: feedbackArea
                    anchors.fill: parent
                    anchors.margins: -8
                    onPressed: logic.feedback_clickHandler()
                }
            }
        }
    }

    Text {
        id: versionLabel
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Version %1").arg(logic.version) + "   \u00b7   " + logic.copyright
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        color: Theme.textSecondary
        textFormat: Text.PlainText
        Accessible.name: text
    }

    function input_focusInHandler(field) {
        field.deselect()
        field.cursorPosition = field.length
    }
    function input_focusOutHandler(field) {
        field.select(0, 0)
    }

    // Every tap is seen here first, then goes on to the control under it.
    MouseArea {
        anchors.fill: parent
        z: 1000
        propagateComposedEvents: true
        onPressed: mouse => {
            logic.mainview_clickHandler(view.partAt(mouse.x, mouse.y))
            mouse.accepted = false
        }
    }

    Callout {
        id: termsCallout
        objectName: "termsCallout"
        anchorItem: termsLink
        panelWidth: 560
        panelHeight: 520
        onCloseClicked: logic.termsClose_clickHandler()
        onPressedOutside: logic.termsClose_clickHandler()
        onBackPressed: logic.termsClose_clickHandler()
        onClosed: logic.termsClose_clickHandler()

        TermsView {
            anchors.fill: parent
        }
    }

    Callout {
        id: feedbackCallout
        objectName: "feedbackCallout"
        anchorItem: feedbackLink
        arrowColor: Theme.background
        panelWidth: 440
        panelHeight: 462
        navigator: feedbackNavigator
        onCloseClicked: logic.feedbackClose_clickHandler()
        onPressedOutside: logic.feedbackClose_clickHandler()
        onBackPressed: logic.feedbackClose_clickHandler()
        onClosed: logic.feedbackClose_clickHandler()

        StackView {
            id: feedbackNavigator
            objectName: "feedbackNavigator"
            // The feedback screen asks for the callout to close through this.
            readonly property QtObject events: logic.feedbackNavigatorEvents
            anchors.fill: parent
            initialItem: FeedbackView {}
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
