import QtQuick
import Norlet.Controls

// The bar at the top of every screen: a navigation area at the left, an
// action area at the right and the title between them, drawn and laid out by
// ActionBarSkin.
//   ActionBar {
//       title: "Terms of Use"
//       navigationContent: [ ActionBarButton { icon: "...left.svg"; name: "Back"; onClicked: ... } ]
//       actionContent: [ ActionBarButton { ... }, ActionBarButton { ... } ]
//       titleContent: [ LocationNameExternal { ... } ]   // shown instead of the title text
//   }
// Width follows the screen; the height is measured (44 of content plus the
// paddings; 20 more at the top under a see-through status bar). Anchor the
// screen's body to the bar's bottom.
Item {
    id: bar
    objectName: "actionBar"

    property string title
    property list<Item> navigationContent
    property list<Item> actionContent
    property list<Item> titleContent
    // "center" centres the title on the whole bar; anything else starts it
    // after the navigation area.
    property string titleAlign: "center"
    // False for a bar inside a panel or beside other content: the status
    // bar's 20-unit padding belongs only to a bar at the screen's top.
    property bool underStatusBar: true
    // Rounds the top corners, for a bar at the top of a rounded panel.
    property real radius: 0
    // Whether the title content shows in place of the title text.
    property bool titleContentShown: titleContent.length > 0

    readonly property alias titleDisplay: skin.titleDisplay
    readonly property alias skin: skin

    width: parent ? parent.width : implicitWidth
    implicitWidth: skin.implicitWidth
    implicitHeight: skin.implicitHeight
    height: implicitHeight
    z: 2

    ActionBarSkin {
        id: skin
        anchors.fill: parent
        hostComponent: bar
    }
}
