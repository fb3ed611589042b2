import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

// A text field that, while it is not being edited, shows its text from the
// start and ends it in an ellipsis where the edge would cut a letter in two.
// Set textColor rather than color: the field hides its own glyphs under the
// shortened copy.
//   ElidingTextField { text: logic.username; textColor: Theme.textPrimary }
TextField {
    id: field

    property color textColor: Theme.textPrimary
    readonly property bool elided: elidedText.visible

    color: elided ? Theme.clear : textColor
    // A restored text shows from its start.
    onTextChanged: if (!activeFocus) cursorPosition = 0

    Text {
        id: elidedText
        objectName: "elidedText"
        visible: !field.activeFocus && field.length > 0 && field.contentWidth > width
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height - field.topPadding - field.bottomPadding
        verticalAlignment: Text.AlignVCenter
        text: field.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: field.font
        color: field.textColor
        Accessible.ignored: true
    }
}
