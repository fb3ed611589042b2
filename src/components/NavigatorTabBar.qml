import QtQuick
import Norlet.Controls

// The tab bar of a tabbed navigator: one tab per entry of `tabs`, the
// middle tabs with the selected thermostat's alert badge. A tap only asks;
// the owner decides and sets currentIndex, so a change can be refused.
//   NavigatorTabBar {
//       tabs: [ { label: qsTr("Control"), icon: "...", enabled: true }, ... ]
//       currentIndex: frame.selectedTab
//       onTabRequested: (index) => frame.selectTab(index)
//   }
Item {
    id: bar
    objectName: "tabBar"

    property var tabs: []
    property int currentIndex: 0
    signal tabRequested(int index)

    width: parent ? parent.width : implicitWidth
    implicitHeight: Theme.tabBarHeight
    height: implicitHeight

    TabbedViewNavigatorTabBarSkin {
        anchors.fill: parent
        hostComponent: bar
    }
}
