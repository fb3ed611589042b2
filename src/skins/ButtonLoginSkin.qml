import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

// The sign-in button: a framed box (stroke and inner border gradient round a
// gradient fill) showing the control's own text.
//   ButtonLoginSkin { text: qsTr("Sign In"); onClicked: ... }
// Up colours: the properties below. Pressed: all 0x0B0B0B, stroke 0x252525, caption 0xDDDDDD.
Button {
    id: control
    property color strokeColor: Theme.primaryDark
    property color innerBorderColorTop: Theme.loginInnerTop
    property color innerBorderColorBottom: Theme.loginInnerBottom
    property color fillColorTop: Theme.loginFillTop
    property color fillColorBottom: Theme.primary
    property color labelColor: Theme.textOnPrimary

    implicitWidth: Math.max(120, labelDisplay.implicitWidth + 40)
    implicitHeight: Theme.buttonHeight
    padding: 0
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody + 1
    font.bold: true
    Accessible.name: text
    // A button of this Qt answers Press with nothing of its own.
    Accessible.onPressAction: if (control.enabled) control.clicked()

    background: Rectangle {
        id: r1
        objectName: "r1"
        radius: 10
        border.width: 1
        border.color: control.down ? Theme.buttonPressedStroke : control.strokeColor
        gradient: Gradient {
            GradientStop { position: 0; color: control.down ? Theme.buttonPressed : control.innerBorderColorTop }
            GradientStop { position: 1; color: control.down ? Theme.buttonPressed : control.innerBorderColorBottom }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: r1.radius - 2
            gradient: Gradient {
                GradientStop { position: 0; color: control.down ? Theme.buttonPressed : control.fillColorTop }
                GradientStop { position: 1; color: control.down ? Theme.buttonPressed : control.fillColorBottom }
            }
        }
    }

    contentItem: Text {
        id: labelDisplay
        objectName: "labelDisplay"
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.down ? Theme.buttonPressedLabel : control.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
