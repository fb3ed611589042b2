import QtQuick
import Norlet.Controls

// The previous / next location tap area at a side of the pager, holding its
// arrow skin. The skin only draws (it looks the same in every state); the
// whole area takes the tap, so a small arrow is still easy to hit.
//   LocationsNavButton { skin: Component { ButtonLeftSkin {} }; name: qsTr("Previous location"); onClicked: ... }
Item {
    id: button
    property Component skin
    property string name
    // The arrow skin on show.
    readonly property Item arrow: arrowLoader.item
    signal clicked()

    width: 32
    height: 70
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: button.clicked()

    Loader {
        id: arrowLoader
        anchors.centerIn: parent
        sourceComponent: button.skin
        onLoaded: {
            // A disabled skin looks like its up state and leaves the press to the area.
            item.enabled = false
            item.Accessible.ignored = true
        }
    }
    TapHandler {
        onTapped: button.clicked()
    }
}
