import QtQuick
import Norlet.Controls

// An icon button of the locations screens' action bar (search, options).
Item {
    id: button
    property url icon
    property string name
    signal clicked()

    width: 44
    height: parent ? parent.height : Theme.actionBarHeight
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: button.clicked()

    Rectangle {
        anchors.centerIn: parent
        width: 36
        height: 36
        radius: 18
        color: Theme.textOnPrimary
        opacity: tap.pressed ? 0.18 : 0
    }
    Image {
        anchors.centerIn: parent
        source: button.icon
        sourceSize: Qt.size(22, 22)
    }
    TapHandler {
        id: tap
        onTapped: button.clicked()
    }
}
