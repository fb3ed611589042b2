import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The verification screen, pushed by the account form with its record. The
// rules live in SignupViewConfirmLogic; this lays the screen out and returns
// to the sign-in screen when asked.
Item {
    id: view
    objectName: "SignupViewConfirm"

    property var record: ({})
    readonly property alias logic: logic

    ScreenActivity {
        id: activity
        screen: view
    }

    SignupViewConfirmLogic {
        id: logic
        record: view.record
        screenActive: activity.active
        onReturnToFirst: {
            const nav = view.StackView.view
            if (!nav)
                return
            const back = function () {
                if (nav.busy)
                    return
                nav.busyChanged.disconnect(back)
                if (nav.depth > 1)
                    nav.pop(nav.get(0))
            }
            nav.busyChanged.connect(back)
            back()
        }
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
            width: Math.min(scroller.width - 2 * Theme.margin, 560)
            topPadding: Theme.margin + 4
            bottomPadding: Theme.margin
            spacing: 12

            ThemedText {
                id: introLabel
                width: parent.width
                leftPadding: 4
                rightPadding: 4
                text: logic.email.length > 0
                      ? qsTr("We have sent a verification code to %1. Enter it below to create your account.").arg(logic.email)
                      : qsTr("Enter the verification code we have sent you to create your account.")
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }

            Rectangle {
                id: devicePanel
                objectName: "devicePanel"
                visible: logic.showDeviceIDField
                width: parent.width
                height: idRow.height
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.divider

                Item {
                    id: idRow
                    width: parent.width
                    // The identifier is checked here: shown whole, on two lines when it must.
                    readonly property real lineInset: (46 - idLabel.implicitHeight / Math.max(1, idLabel.lineCount)) / 2
                    height: Math.max(46, Math.ceil(idLabel.implicitHeight + 2 * lineInset))
                    ThemedText {
                        id: idCaption
                        anchors.left: parent.left
                        anchors.leftMargin: 14
                        anchors.top: parent.top
                        anchors.topMargin: (46 - implicitHeight) / 2
                        width: 98
                        text: qsTr("Device ID")
                        font.pixelSize: Theme.fontBody - 1
                        font.bold: true
                    }
                    WholeText {
                        id: idLabel
                        objectName: "idLabel"
                        anchors.left: idCaption.right
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.top: parent.top
                        anchors.topMargin: idRow.lineInset
                        value: logic.deviceMac
                        pairs: true
                        Accessible.name: qsTr("Device ID %1").arg(value)
                    }
                }
            }

            Rectangle {
                id: pinPanel
                width: parent.width
                height: pinRow.height
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.divider

                SignupFieldRow {
                    id: pinRow
                    logic: logic
                    name: "pinField"
                    caption: qsTr("Code")
                    divider: false
                    formatted: true
                    inputMethodHints: Qt.ImhDigitsOnly
                }
            }

            Item { width: 1; height: 4 }

            ButtonAccountSendSkin2 {
                id: verifyButton
                objectName: "verifyButton"
                width: parent.width
                height: Theme.buttonHeight
                caption: qsTr("Verify")
                onClicked: logic.createVerify_clickHandler()
            }

            Item {
                width: 1
                height: logic.keyboardOffset
            }
        }
    }

    // The bar: title, and the close cross in its navigation area.
    ActionBar {
        id: actionBar
        title: qsTr("Verify")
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

    MouseArea {
        anchors.fill: parent
        z: 1000
        propagateComposedEvents: true
        onPressed: mouse => {
            const input = pinRow.input
            if (input.activeFocus && !input.contains(input.mapFromItem(view, mouse.x, mouse.y))) {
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
