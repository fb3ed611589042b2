import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The feedback form of both families: the stars, the comments and Send under
// a bar, with the form's one-button message and busy pop-up. The family's
// screen gives the logic, the frame's rounding, the bar's buttons and how far
// the soft keyboard lifts the form.
ScreenBody {
    id: body
    objectName: "feedbackBody"

    required property FeedbackViewLogic logic
    // 0 on a screen of its own; the callout's rounding when inside one.
    property real radius: 0
    property real commentsHeight: 120
    // Height the soft keyboard covers at the bottom.
    property real keyboardInset: 0
    property alias navigationContent: actionBar.navigationContent
    // False inside a callout: no status bar sits above it.
    property alias underStatusBar: actionBar.underStatusBar
    readonly property alias commentsField: commentsField

    Connections {
        target: body.logic
        function onFocusCleared() {
            focusSink.forceActiveFocus()
            Qt.inputMethod.hide()
        }
    }

    Item {
        id: focusSink
        focus: true
    }

    Rectangle {
        anchors.fill: parent
        radius: body.radius
        color: Theme.background
    }

    FocusScroller {
        id: scroller
        anchors.top: actionBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: body.keyboardInset
        contentHeight: content.height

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
                    ThemedText {
                        width: parent.width
                        text: qsTr("How do you like Norlet Cloud?")
                        font.bold: true
                        wrapMode: Text.Wrap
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
                                Accessible.onPressAction: star.clicked()
                                onClicked: body.logic.setStar(index)
                                contentItem: Image {
                                    source: "qrc:/com/norlet/images/star.svg"
                                    sourceSize: Qt.size(star.width - 4, star.width - 4)
                                    fillMode: Image.Pad
                                    opacity: index < body.logic.litStars ? 1 : 0.2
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
                    ThemedText {
                        text: qsTr("Comments")
                        font.bold: true
                    }
                    TextArea {
                        id: commentsField
                        objectName: "commentsField"
                        width: parent.width
                        height: body.commentsHeight
                        text: body.logic.comment
                        onTextChanged: body.logic.comment = text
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
                onClicked: body.logic.send_clickHandler()
            }

            // Room to scroll the form's end above the soft keyboard.
            Item {
                id: scrollerSpacer
                width: 1
                height: body.keyboardInset
            }
        }
    }

    ActionBar {
        id: actionBar
        title: qsTr("Feedback")
        radius: body.radius
    }

    // Every tap is seen here first, then goes on to the control under it.
    MouseArea {
        anchors.fill: parent
        z: 1000
        propagateComposedEvents: true
        onPressed: mouse => {
            const p = commentsField.mapFromItem(body, mouse.x, mouse.y)
            body.logic.mainview_clickHandler(commentsField.contains(p) ? "commentField" : "")
            mouse.accepted = false
        }
    }

    ScreenPopups {
        logic: body.logic
    }
}
