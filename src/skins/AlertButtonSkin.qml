import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

// The single button of an Alert; also the base of the two-button pair.
// API: text (caption); fillColorTop, fillColorBottom, labelColor (up look);
// signal clicked(). Pressed: a flat near-black fill with a white caption.
Button {
    id: control
    property color fillColorTop: Theme.buttonTop
    property color fillColorBottom: Theme.primary
    property color labelColor: Theme.textOnPrimary
    property real cornerRadius: 10

    implicitWidth: Math.max(96, labelDisplay.implicitWidth + 32)
    implicitHeight: Theme.buttonHeight
    padding: 0
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    font.bold: true
    Accessible.name: text
    Accessible.onPressAction: if (control.enabled) control.clicked()

    background: Rectangle {
        radius: control.cornerRadius
        gradient: Gradient {
            GradientStop { position: 0; color: control.down ? Theme.buttonPressed : control.fillColorTop }
            GradientStop { position: 1; color: control.down ? Theme.buttonPressed : control.fillColorBottom }
        }
    }

    contentItem: Text {
        id: labelDisplay
        objectName: "labelDisplay"
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.down ? Theme.textOnPrimary : control.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
