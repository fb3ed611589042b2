import QtQuick
import QtQuick.Controls
import Norlet.Controls

// The feedback form, first screen of the sign-in screen's feedback callout;
// built once and cleared whenever the callout closes.
Item {
    id: view
    objectName: "FeedbackView"

    readonly property alias logic: logic

    FeedbackViewLogic {
        id: logic
        tablet: true
        screenActive: view.StackView.status === StackView.Active && view.visible
        navigatorEvents: view.StackView.view ? view.StackView.view.events : null
        onFocusCleared: {
            focusSink.forceActiveFocus()
            Qt.inputMethod.hide()
        }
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

    Item {
        id: focusSink
        focus: true
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Theme.background
    }

    Flickable {
        id: scroller
        anchors.top: actionBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: Theme.margin
            width: scroller.width - 2 * Theme.margin
            topPadding: Theme.margin
            bottomPadding: Theme.margin
            spacing: 12

            Rectangle {
                id: ratingPanel
                width: parent.width
                height: ratingColumn.height + 2 * 14
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.divider

                Column {
                    id: ratingColumn
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 10
                    Text {
                        width: parent.width
                        text: qsTr("How do you like Norlet Cloud?")
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                        color: Theme.textPrimary
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        Accessible.name: text
                    }
                    Row {
                        id: starsGroup
                        objectName: "starsGroup"
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 6
                        Repeater {
                            model: 5
                            AbstractButton {
                                objectName: "star" + (index + 1)
                                width: 42
                                height: 42
                                Accessible.name: index === 0 ? qsTr("1 star") : qsTr("%1 stars").arg(index + 1)
                                onClicked: logic.setStar(index)
                                contentItem: Image {
                                    source: "qrc:/com/norlet/images/star.svg"
                                    sourceSize: Qt.size(38, 38)
                                    fillMode: Image.Pad
                                    opacity: index < logic.litStars ? 1 : 0.2
                                    Behavior on opacity { NumberAnimation { duration: 120 } }
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: commentsPanel
                width: parent.width
                height: commentsColumn.height + 2 * 14
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.divider

                Column {
                    id: commentsColumn
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 6
                    Text {
                        text: qsTr("Comments")
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                        color: Theme.textPrimary
                        textFormat: Text.PlainText
                        Accessible.name: text
                    }
                    TextArea {
                        id: commentsField
                        objectName: "commentsField"
                        width: parent.width
                        height: 150
                        text: logic.comment
                        onTextChanged: logic.comment = text
                        placeholderText: qsTr("Tell us what you think")
                        placeholderTextColor: Theme.textDisabled
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        color: Theme.textPrimary
                        leftPadding: 10
                        rightPadding: 10
                        topPadding: 8
                        background: Rectangle {
                            radius: 6
                            color: Theme.background
                            border.color: commentsField.activeFocus ? Theme.primary : Theme.divider
                        }
                        Accessible.name: qsTr("Comments")
                    }
                }
            }

            ButtonAccountSendSkin2 {
                id: sendButton
                objectName: "sendButton"
                width: parent.width
                height: Theme.buttonHeight
                onClicked: logic.send_clickHandler()
            }

        }
    }

    // The callout's frame is rounded; the bar follows its top corners.
    ActionBar {
        id: actionBar
        radius: 12
        underStatusBar: false
        title: qsTr("Feedback")
    }

    // Every tap is seen here first, then goes on to the control under it.
    MouseArea {
        anchors.fill: parent
        z: 1000
        propagateComposedEvents: true
        onPressed: mouse => {
            const p = commentsField.mapFromItem(view, mouse.x, mouse.y)
            logic.mainview_clickHandler(commentsField.contains(p) ? "commentField" : "")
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
