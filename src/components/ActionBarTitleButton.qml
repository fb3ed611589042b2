import QtQuick
import Norlet.Controls

// A text button in the action bar's title area (a location switcher): the
// caption centred, shaded while pressed.
//   ActionBar { titleContent: [ ActionBarTitleButton { label: name; onClicked: ... } ] }
Item {
    id: button
    objectName: "actionBarTitleButton"

    property string label
    readonly property string skinState: !enabled ? "disabled" : tap.pressed ? "down" : hover.hovered ? "over" : "up"
    signal clicked()

    width: parent ? parent.width : implicitWidth
    implicitWidth: skin.implicitWidth
    implicitHeight: 36
    height: implicitHeight

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: if (button.enabled) button.clicked()

    ActionBarTitleButtonSkin {
        id: skin
        anchors.fill: parent
        label: button.label
        state: button.skinState
    }
    TapHandler {
        id: tap
        onTapped: button.clicked()
    }
    HoverHandler {
        id: hover
    }
}
