import QtQuick
import QtQuick.Controls
import Norlet.Controls

// The feedback form, pushed from the sign-in screen and built anew each time.
Item {
    id: view
    objectName: "FeedbackView"

    readonly property alias logic: logic

    FeedbackViewLogic {
        id: logic
        tablet: false
        screenActive: view.StackView.status === StackView.Active
        commentFocused: commentsField.activeFocus
        onCloseRequested: {
            const nav = view.StackView.view
            if (nav && !nav.busy && nav.currentItem === view)
                nav.pop()
        }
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
        color: Theme.background
    }

    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.top: actionBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: logic.keyboardOffset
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
                                id: star
                                objectName: "star" + (index + 1)
                                // Five fit inside the panel on the smallest phones too.
                                width: Math.min(42, Math.floor((ratingColumn.width - 4 * starsGroup.spacing) / 5))
                                height: width
                                Accessible.name: index === 0 ? qsTr("1 star") : qsTr("%1 stars").arg(index + 1)
                                onClicked: logic.setStar(index)
                                contentItem: Image {
                                    source: "qrc:/com/norlet/images/star.svg"
                                    sourceSize: Qt.size(star.width - 4, star.width - 4)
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
                        height: 120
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

            Item {
                id: scrollerSpacer
                width: 1
                height: logic.keyboardOffset
            }
        }
    }

    ActionBar {
        id: actionBar
        title: qsTr("Feedback")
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
