import QtQuick
import QtQuick.Window
import Norlet.Controls

// Action bars and tab bars in the shapes the screens use.
Window {
    id: window
    visible: true
    color: Theme.background
    function show(shot) {}

    Column {
        width: parent.width
        spacing: 6

        ActionBar {
            objectName: "backBar"
            title: "Terms of Use"
            navigationContent: [ ActionBarButton { icon: "qrc:/com/norlet/images/left.svg"; name: "Back" } ]
        }
        ActionBar {
            objectName: "actionsBar"
            title: "My Locations"
            actionContent: [
                ActionBarButton { icon: "qrc:/com/norlet/images/search.svg"; name: "Search" },
                ActionBarButton { icon: "qrc:/com/norlet/images/gear.svg"; name: "Options" }
            ]
        }
        ActionBar {
            objectName: "longBar"
            title: "The summer house by the northern lake shore"
            navigationContent: [ ActionBarButton { icon: "qrc:/com/norlet/images/home.svg"; name: "Home" } ]
            actionContent: [ ActionBarButton { icon: "qrc:/com/norlet/images/gear.svg"; name: "Options" } ]
        }
        ActionBar {
            objectName: "sharedBar"
            title: "Cabin"
            titleContent: [ LocationNameExternal { title: "Cabin"; subTitle: "Owner: Ann Smith"; color: Theme.textOnPrimary } ]
            actionContent: [ ActionBarButton { icon: "qrc:/com/norlet/images/gear.svg"; name: "Options" } ]
        }
        ActionBar {
            objectName: "switcherBar"
            title: "Home"
            navigationContent: [ ActionBarButton { icon: "qrc:/com/norlet/images/home.svg"; name: "Home" } ]
            titleContent: [ ActionBarTitleButton { label: "Home ▾" } ]
        }
        NavigatorTabBar {
            objectName: "tabBar"
            tabs: [
                { label: "Control", icon: "qrc:/com/norlet/images/home.svg" },
                { label: "Information", icon: "qrc:/com/norlet/images/alerts.svg" },
                { label: "Configure", icon: "qrc:/com/norlet/images/gear.svg", enabled: false }
            ]
            currentIndex: 0
        }
    }
}
