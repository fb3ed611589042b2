import QtQuick
import Norlet.Controls

// The previous / next location arrow at a side of the pager.
Item {
    id: button
    property url icon
    property string name
    signal clicked()

    width: 32
    height: 70
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: button.clicked()

    Rectangle {
        anchors.centerIn: parent
        width: 28
        height: 28
        radius: 14
        color: "#FFFFFF"
        opacity: tap.pressed ? 0.35 : 0.16
    }
    Image {
        anchors.centerIn: parent
        source: button.icon
        sourceSize: Qt.size(10, 16)
    }
    TapHandler {
        id: tap
        onTapped: button.clicked()
    }
}
