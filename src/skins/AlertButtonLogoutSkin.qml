import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

// The sign-out button of the Options dialog: a bordered tile with a picture
// above its caption. API: text, icon.source (defaults to the sign-out symbol),
// signal clicked(). Pressed: the tile's background at alpha 0.3.
Button {
    id: control
    icon.source: "qrc:/com/norlet/images/signout.svg"
    implicitWidth: 120
    implicitHeight: 96
    padding: 8
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSmall + 1
    font.bold: true
    Accessible.name: text

    background: Rectangle {
        id: logoutButton
        objectName: "logoutButton"
        radius: 12
        color: Qt.rgba(0.89, 0.95, 0.99, control.down ? 0.3 : 1)
        border.color: "#C9DDF3"
        border.width: 1
    }

    contentItem: Column {
        spacing: 8
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: control.icon.source
            sourceSize: Qt.size(45, 45)
            width: 45
            height: 45
        }
        Text {
            width: parent.width
            text: control.text
            textFormat: Text.PlainText
            font: control.font
            color: Theme.primaryDark
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }
}
