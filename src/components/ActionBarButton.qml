import QtQuick
import Norlet.Controls

// An icon button of the action bar's navigation or action area, see-through
// on the chrome: a thin separator at its left, a shade while pressed.
//   ActionBarButton { icon: "qrc:/com/norlet/images/home.svg"; name: qsTr("Home"); onClicked: ... }
Item {
    id: button
    objectName: "actionBarButton"

    property url icon
    property string name
    readonly property bool down: tap.pressed
    signal clicked()

    implicitWidth: 48
    implicitHeight: 44
    width: implicitWidth
    height: parent ? parent.height : implicitHeight

    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: if (button.enabled) button.clicked()
    opacity: enabled ? 1 : 0.4

    ActionBarButtonSkin {
        anchors.fill: parent
        down: button.down
    }
    Image {
        objectName: "iconDisplay"
        anchors.centerIn: parent
        source: button.icon
        sourceSize: Qt.size(22, 22)
    }
    TapHandler {
        id: tap
        onTapped: button.clicked()
    }
}
