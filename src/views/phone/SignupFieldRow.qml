import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

// One row of the account screens: its caption, the field mask that stands in
// the input's place, and the input itself while it is being edited. The rules
// (what the mask shows, which input comes next) live in the screen's logic.
Item {
    id: row

    property QtObject logic
    property string name
    property string caption
    property int inputMethodHints: Qt.ImhNone
    // The logic rewrites what is typed (identifier, code) and says whether the
    // caret goes to the text's end or stays where it was.
    property bool formatted: false
    property bool divider: true
    property int captionWidth: width < 280 ? 100 : 112
    // The mask's value is pairs joined by colons (the device identifier).
    property bool pairs: false

    readonly property QtObject field: logic ? logic.field(name) : null
    readonly property bool editing: field !== null && field.inputShown
    readonly property alias input: input

    // The mask shows its text whole: a longer one takes more lines and the
    // row grows, the first line where a one-line row has it.
    readonly property real lineInset: (46 - mask.implicitHeight / Math.max(1, mask.lineCount)) / 2

    width: parent ? parent.width : 0
    implicitHeight: editing ? 46 : Math.max(46, Math.ceil(mask.implicitHeight + 2 * lineInset))

    Rectangle {
        visible: row.divider
        x: 14
        width: parent.width - 14
        height: 1
        color: Theme.divider
    }

    ThemedText {
        id: captionLabel
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.top: parent.top
        anchors.topMargin: (46 - implicitHeight) / 2
        width: row.captionWidth - 14
        text: row.caption
        font.pixelSize: Theme.fontBody - 1
        font.bold: true
        elide: Text.ElideRight
    }

    WholeText {
        id: mask
        objectName: row.name + "Mask"
        anchors.left: parent.left
        anchors.leftMargin: row.captionWidth
        anchors.right: decorator.visible ? decorator.left : parent.right
        anchors.rightMargin: 12
        anchors.top: parent.top
        anchors.topMargin: row.lineInset
        visible: !row.editing
        value: row.field ? row.field.mask : ""
        pairs: row.pairs
        readonly property bool prompting: row.field !== null && row.field.text === "" && value === row.field.prompt
        color: prompting ? Theme.textDisabled : Theme.textPrimary
        Accessible.role: Accessible.Button
        Accessible.name: row.caption
        Accessible.description: prompting ? "" : value
        Accessible.onPressAction: row.logic.input_fieldMaskClickHandler(row.name)
    }

    Image {
        id: decorator
        objectName: row.name + "Decorator"
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        visible: row.field !== null && row.field.decorated && !row.editing
        source: "qrc:/com/norlet/images/decorator.svg"
        sourceSize: Qt.size(10, 16)
    }

    MouseArea {
        objectName: row.name + "MaskArea"
        anchors.fill: parent
        enabled: !row.editing
        onClicked: row.logic.input_fieldMaskClickHandler(row.name)
    }

    TextField {
        id: input
        objectName: row.name
        anchors.left: parent.left
        anchors.leftMargin: row.captionWidth
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        visible: row.editing
        text: row.field ? row.field.text : ""
        echoMode: row.field && row.field.password ? TextInput.Password : TextInput.Normal
        placeholderText: row.field ? row.field.prompt : ""
        placeholderTextColor: Theme.textDisabled
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        color: Theme.textPrimary
        inputMethodHints: row.inputMethodHints
                          | (row.field && row.field.password ? Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText : 0)
        background: null
        leftPadding: 0
        rightPadding: 8
        Accessible.name: row.caption

        onTextEdited: {
            const before = cursorPosition
            row.logic.setInputText(row.name, text)
            if (row.formatted)
                cursorPosition = row.field.caretToEnd ? length : Math.min(before, length)
        }
        Keys.onReturnPressed: event => { row.logic.input_enterKeyHandler(row.name); event.accepted = true }
        Keys.onEnterPressed: event => { row.logic.input_enterKeyHandler(row.name); event.accepted = true }
        onActiveFocusChanged: {
            if (activeFocus) {
                deselect()
                cursorPosition = length
                row.logic.input_focusInHandler(row.name)
            } else {
                row.logic.input_focusOutHandler(row.name)
            }
        }
    }

    Connections {
        target: row.logic
        function onFocusRequested(target) {
            if (target === row.name)
                input.forceActiveFocus()
        }
    }
}
