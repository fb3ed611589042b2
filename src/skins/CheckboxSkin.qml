import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

// The check box: a framed box with the check mark, and the control's own text.
//   CheckboxSkin { text: qsTr("Remember me"); checked: true; onToggled: ... }
// The mark shows whenever the box is checked, also hovered or disabled, so a
// ticked box never looks unticked. Pressed: inner border 0x0B0B0B, stroke 0x252525.
CheckBox {
    id: control
    spacing: 10
    padding: 4
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    Accessible.name: text
    // Press and Toggle do what a tap does: the box turns and says so.
    Accessible.onPressAction: control.activate()
    Accessible.onToggleAction: control.activate()
    function activate() {
        if (!control.enabled)
            return
        control.toggle()
        control.toggled()
        control.clicked()
    }

    indicator: Rectangle {
        id: r1
        objectName: "r1"
        x: control.leftPadding
        y: (control.height - height) / 2
        width: 24
        height: 24
        radius: 6
        border.width: 1
        border.color: control.down ? Theme.buttonPressedStroke : (control.checked ? Theme.primary : Theme.checkboxStroke)
        gradient: Gradient {
            GradientStop { position: 0; color: control.down ? Theme.buttonPressed : Theme.surface }
            GradientStop { position: 1; color: control.down ? Theme.buttonPressed : Theme.checkboxFillBottom }
        }
        Image {
            id: checkmark
            objectName: "checkmark"
            anchors.centerIn: parent
            width: 15
            height: 14
            sourceSize: Qt.size(30, 28)
            // Drawn only once the box is ticked: most starts show it empty.
            source: control.checked ? "qrc:/com/norlet/images/checkmark.svg" : ""
            visible: control.checked
        }
    }

    contentItem: Text {
        id: labelDisplay
        objectName: "labelDisplay"
        leftPadding: r1.width + control.spacing
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: Theme.textPrimary
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
