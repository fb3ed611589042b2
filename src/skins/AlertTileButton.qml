import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

// Base of the Options dialog's tiles: a bordered tile with a picture above its
// caption. API: text, icon.source, partName (the tile part's name), signal
// clicked(). Pressed: the tile's background at alpha 0.3.
Button {
    id: control
    property alias partName: tile.objectName

    implicitWidth: 120
    implicitHeight: 96
    padding: 8
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSmall + 1
    font.bold: true
    Accessible.name: text
    Accessible.onPressAction: if (control.enabled) control.clicked()

    background: Rectangle {
        id: tile
        radius: 12
        color: Theme.withAlpha(Theme.alertTileFill, control.down ? 0.3 : 1)
        border.color: Theme.choiceBorder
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
