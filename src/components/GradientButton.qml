import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

// Base of the gradient-filled button skins: a rounded box with a two-stop
// gradient and a soft shadow; pressed, the fill turns flat `downColor`. It
// shows either its fixed `caption` or the pictures placed inside it.
Button {
    id: control
    property color fillColorTop: Theme.buttonTop
    property color fillColorBottom: Theme.primary
    property color downColor: Theme.buttonPressed
    property string caption
    property color captionColor: Theme.textOnPrimary
    property real cornerRadius: 10
    default property alias pictures: pictureHolder.data

    implicitWidth: Math.max(caption.length > 0 ? captionLabel.implicitWidth + 36 : 0, 64)
    implicitHeight: Theme.buttonHeight
    padding: 0
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    font.bold: true
    Accessible.name: caption.length > 0 ? caption : text
    // A button of this Qt answers Press with nothing of its own.
    Accessible.onPressAction: if (control.enabled) control.clicked()

    background: Item {
        SoftShadow {
            anchors.fill: box
            radius: box.radius
            offsetY: 2
            spread: 3
            strength: 0.2
        }
        Rectangle {
            id: box
            anchors.fill: parent
            radius: control.cornerRadius
            gradient: Gradient {
                GradientStop { position: 0; color: control.down ? control.downColor : control.fillColorTop }
                GradientStop { position: 1; color: control.down ? control.downColor : control.fillColorBottom }
            }
        }
    }

    contentItem: Item {
        Text {
            id: captionLabel
            objectName: "captionDisplay"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 8)
            visible: control.caption.length > 0
            text: control.caption
            textFormat: Text.PlainText
            font: control.font
            color: control.captionColor
            elide: Text.ElideRight
        }
        Item {
            id: pictureHolder
            anchors.fill: parent
        }
    }
}
