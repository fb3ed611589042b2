import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The sign-in form of both families: e-mail and password, remember me, Sign
// In and Create Account, with the screen's one-button message and busy
// pop-up. Every tap is reported to the logic first, wherever it lands. The
// family's screen gives the logic, the sizes, its navigation and what it adds
// at the form's end or over it.
ScreenBody {
    id: body
    objectName: "loginBody"

    required property LoginViewLogic logic
    property real formWidth: 340
    property real formSpacing: 12
    property real logoHeight: 34
    property real logoGap: 4
    property real rowHeight: 44
    property real buttonHeight: Theme.buttonHeight
    property real buttonsGap: 0
    property alias formEnd: formEnd.data
    default property alias extras: extras.data

    Connections {
        target: body.logic
        function onFocusRequested(target) { body.moveFocus(target) }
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
        const p = item.mapFromItem(body, x, y)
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
        width: body.formWidth
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: body.logic.formOffset
        spacing: body.formSpacing

        Image {
            id: logo
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/com/norlet/images/logo.svg"
            sourceSize.height: body.logoHeight
            fillMode: Image.PreserveAspectFit
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Norlet")
        }

        Item { width: 1; height: body.logoGap }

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
                onClicked: mouse => body.logic.userinfoPanel_clickHandler(
                               body.partAt(mapToItem(body, mouse.x, mouse.y).x, mapToItem(body, mouse.x, mouse.y).y),
                               mouse.y, userinfoPanel.height)
            }

            Item {
                id: usernameRow
                width: parent.width
                height: body.rowHeight

                ThemedText {
                    id: usernameLabel
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 82
                    text: qsTr("E-mail")
                    font.bold: true
                }
                ElidingTextField {
                    id: usernameField
                    objectName: "usernameField"
                    anchors.left: usernameLabel.right
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    text: body.logic.username
                    onTextEdited: body.logic.username = text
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
                    Keys.onReleased: event => body.logic.usernameField_keyUpHandler(event.key)
                    onActiveFocusChanged: activeFocus ? body.input_focusInHandler(this) : body.input_focusOutHandler(this)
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
                height: body.rowHeight

                ThemedText {
                    id: passwordLabel
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 82
                    text: qsTr("Password")
                    font.bold: true
                }
                TextField {
                    id: passwordField
                    objectName: "passwordField"
                    anchors.left: passwordLabel.right
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    text: body.logic.password
                    onTextEdited: body.logic.password = text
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
                    Keys.onReleased: event => body.logic.passwordField_keyUpHandler(event.key)
                    onActiveFocusChanged: activeFocus ? body.input_focusInHandler(this) : body.input_focusOutHandler(this)
                }
            }
        }

        Rectangle {
            id: rememberPanel
            objectName: "rememberPanel"
            width: parent.width
            height: body.rowHeight
            radius: Theme.radius
            color: Theme.surface
            border.color: Theme.divider

            MouseArea {
                anchors.fill: parent
                onClicked: mouse => body.logic.rememberPanel_clickHandler(
                               body.partAt(mapToItem(body, mouse.x, mouse.y).x, mapToItem(body, mouse.x, mouse.y).y))
            }
            CheckboxSkin {
                id: rememberCheckbox
                objectName: "rememberCheckbox"
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                checked: body.logic.remember
                onToggled: body.logic.remember = checked
                text: qsTr("Remember me")
            }
        }

        // Zero-high on the phone, where a positioner skips it.
        Item { width: 1; height: body.buttonsGap }

        ButtonLoginSkin {
            id: loginButton
            objectName: "loginButton"
            width: parent.width
            height: body.buttonHeight
            text: qsTr("Sign In")
            onClicked: body.logic.loginButton_clickHandler()
        }

        ButtonSignupSkin {
            id: signupButton
            objectName: "signupButton"
            width: parent.width
            height: body.buttonHeight
            text: qsTr("Create Account")
            onClicked: body.logic.signupButton_clickHandler()
        }

        // What the family adds at the form's end.
        Column {
            id: formEnd
            width: parent.width
        }
    }

    // What the family adds over the form: its footer, its callouts.
    Item {
        id: extras
        anchors.fill: parent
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
            body.logic.mainview_clickHandler(body.partAt(mouse.x, mouse.y))
            mouse.accepted = false
        }
    }

    ScreenPopups {
        logic: body.logic
    }
}
