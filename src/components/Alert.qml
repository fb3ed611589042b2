import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Norlet.Controls

// The modal dialog. Create once per owner and reuse it.
//
//   Alert {
//       buttons: [qsTr("OK")]              // one or two captions; read at the first open()
//       title: qsTr("Sign In")             // stays until set again
//       onAccept: { close(); ... }         // single button, or the first of two
//       onCancel: { close(); ... }         // the second of two, or the Back key
//   }
//   open(), close(), opened (from Popup)
//   text: "..." / setText("...")   writing puts the text (plain, line breaks kept) into the body
//   content: someItem   writing puts the item into the body; reading gives the item shown,
//                       the dialog's own label after `text`, or null
//
// Owners close the dialog themselves; it never closes on its own. While open it
// answers Back with cancel (see AlertLogic for the rules).
Popup {
    id: root
    objectName: "alert"

    property alias buttons: logic.buttons
    property string title
    property alias text: logic.text
    property alias content: logic.content
    readonly property alias listening: logic.listening
    readonly property Item box: box

    signal accept()
    signal cancel()

    function setText(t) { logic.text = t }

    parent: T.Overlay.overlay
    x: 0
    y: 0
    // Follows the window instead of keeping the size of its first opening, so a
    // resized desktop window never leaves the dialog off-centre.
    width: parent ? parent.width : 300
    height: parent ? parent.height : 400
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    background: Item {}

    T.Overlay.modal: Rectangle { color: Theme.scrim }

    // No transitions: `opened` is true as soon as open() returns, and owners
    // read it right after opening.

    onAboutToShow: logic.open()
    onAboutToHide: logic.close()

    AlertLogic {
        id: logic
        label: label
        contentArea: dialogContent
        onAccept: root.accept()
        onCancel: root.cancel()
        // An owner's content keeps its own size and sits centred in the body,
        // also when it is a little wider than the body on a small screen.
        onContentChanged: {
            const c = content
            if (c && c !== label)
                c.x = Qt.binding(() => (dialogContent.width - c.width) / 2)
        }
    }

    // The dialog's own text label, placed into the body by `text`.
    readonly property Item dialogLabel: Text {
        id: label
        objectName: "dialogLabel"
        width: dialogContent.width
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        lineHeight: 1.15
        color: Theme.textSecondary
        // Centred like the title, however many lines or paragraphs: the
        // owners' messages run from one line to a few short paragraphs.
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    contentItem: BackKeyScope {
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title

        PressShield {}

        SoftShadow {
            anchors.fill: box
            radius: box.radius
            offsetY: 3
            spread: 6
            strength: 0.22
        }

        Rectangle {
            id: box
            objectName: "box"
            readonly property real maxHeight: root.height - 20
            anchors.centerIn: parent
            // An owner's wider content widens the panel, up to a 10 margin.
            readonly property real contentWidth: logic.content && logic.content !== label ? logic.content.width : 0
            width: Math.min(parent.width - 20, Math.max(Math.min(parent.width - 40, 340), contentWidth + 40))
            height: Math.min(column.implicitHeight + 2 * column.y, maxHeight)
            radius: 14
            color: Theme.surface

            Column {
                id: column
                objectName: "dialogWrapper"
                // Content wider than the panel allows takes from the side margins.
                x: Math.max(4, Math.min(20, (box.width - box.contentWidth) / 2))
                y: 20
                width: box.width - 2 * x
                spacing: 14

                ThemedText {
                    id: dialogTitle
                    objectName: "dialogTitle"
                    width: parent.width
                    visible: text.length > 0
                    text: root.title
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    Accessible.role: Accessible.Heading
                }

                // A body taller than the panel scrolls; the buttons stay in view.
                Flickable {
                    id: bodyScroll
                    width: parent.width
                    height: Math.max(0, Math.min(contentHeight,
                        box.maxHeight - 2 * column.y - (dialogTitle.visible ? dialogTitle.height + column.spacing : 0)
                        - (buttonRow.visible ? buttonRow.height + column.spacing : 0)))
                    visible: contentHeight > 0
                    contentHeight: dialogContent.height
                    interactive: contentHeight > height
                    clip: interactive
                    boundsBehavior: Flickable.StopAtBounds

                    Item {
                        id: dialogContent
                        objectName: "dialogContent"
                        width: bodyScroll.width
                        height: logic.content ? logic.content.height : 0
                    }
                }

                Item {
                    id: buttonRow
                    width: parent.width
                    height: Theme.buttonHeight
                    visible: logic.rowButtons.length > 0

                    AlertButtonSkin {
                        id: btnsOneBtn
                        objectName: "btns_one_btn"
                        anchors.fill: parent
                        visible: logic.rowButtons.length === 1
                        text: visible ? logic.rowButtons[0] : ""
                        onClicked: logic.pressButton(0)
                    }

                    Row {
                        objectName: "btns_two"
                        anchors.fill: parent
                        spacing: 10
                        visible: logic.rowButtons.length === 2

                        AlertButtonLeftSkin {
                            objectName: "btns_two_btn_one"
                            width: (parent.width - parent.spacing) / 2
                            height: parent.height
                            text: parent.visible ? logic.rowButtons[0] : ""
                            onClicked: logic.pressButton(0)
                        }
                        AlertButtonRightSkin {
                            objectName: "btns_two_btn_two"
                            width: (parent.width - parent.spacing) / 2
                            height: parent.height
                            text: parent.visible ? logic.rowButtons[1] : ""
                            onClicked: logic.pressButton(1)
                        }
                    }
                }
            }
        }
    }
}
