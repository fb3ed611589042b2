import QtQuick
import Norlet.Controls

// The start-up splash: whatever the screen's shape or density, the one
// packaged company picture, shown unscaled on the brand colour.
Rectangle {
    id: splash
    color: Theme.primary
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Norlet Cloud")

    Image {
        anchors.centerIn: parent
        source: "qrc:/com/norlet/images/logo-white.svg"
        sourceSize.width: 200
        fillMode: Image.Pad
    }
}
