import QtQuick
import QtQuick.Layouts
import Norlet.Controls

// The thermostat screen's frame for both layouts: the action bar (its
// navigation, title and action areas filled by the family's file), the
// three tabs and the tab bar with the information tab's alert count.
//
//   ThermostatFrameBody {
//       logic: frameLogic                      // ThermostatViewLogic
//       frameActive: ...                       // the frame is the screen on display
//       controlTab: Component { ThermostatControlTabView {} }   // and infoTab, configureTab
//       navigation: [ ... ]; titleArea: [ ... ]; actions: [ ... ]
//   }
Item {
    id: body

    property ThermostatViewLogic logic
    property bool frameActive: false
    property Component controlTab
    property Component infoTab
    property Component configureTab
    property alias navigation: navigationArea.data
    property alias titleArea: titleHolder.data
    property alias actions: actionArea.data
    readonly property alias navigationWidth: navigationArea.width
    readonly property alias actionsWidth: actionArea.width
    readonly property Item currentNavigator: tabs.children.length > 0 && tabs.currentIndex >= 0
                                             ? tabs.children[tabs.currentIndex].item : null

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // ---- action bar
    Rectangle {
        id: actionBar
        objectName: "actionBar"
        z: 2
        width: parent.width
        height: Theme.actionBarHeight
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.primary }
            GradientStop { position: 1; color: Theme.primaryDark }
        }
        Row {
            id: navigationArea
            x: 4
            height: parent.height
        }
        Item {
            id: titleHolder
            readonly property real side: Math.max(navigationArea.width, actionArea.width) + 8
            x: side
            width: parent.width - 2 * side
            height: parent.height
        }
        Row {
            id: actionArea
            anchors.right: parent.right
            anchors.rightMargin: 4
            height: parent.height
        }
    }

    // ---- the three tabs
    StackLayout {
        id: tabs
        objectName: "thermostatTabViewNavigator"
        y: actionBar.height
        width: parent.width
        height: parent.height - y - tabBar.height
        currentIndex: body.logic.currentTab
        Repeater {
            model: [body.controlTab, body.infoTab, body.configureTab]
            Loader {
                required property var modelData
                required property int index
                sourceComponent: modelData
                onLoaded: item.tabActive = Qt.binding(() => body.frameActive && body.logic.currentTab === index)
            }
        }
    }

    // ---- tab bar
    Rectangle {
        id: tabBar
        objectName: "tabBar"
        y: parent.height - height
        width: parent.width
        height: Theme.tabBarHeight
        color: Theme.surface
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.divider
        }
        Row {
            anchors.fill: parent
            Repeater {
                model: [
                    { name: qsTr("Control"), icon: "qrc:/com/norlet/images/up.svg" },
                    { name: qsTr("Information"), icon: "qrc:/com/norlet/images/alerts.svg" },
                    { name: qsTr("Configuration"), icon: "qrc:/com/norlet/images/gear.svg" }
                ]
                Item {
                    id: tab
                    required property var modelData
                    required property int index
                    readonly property bool current: body.logic.currentTab === index
                    readonly property bool usable: index === 0 || body.logic.tabsEnabled
                    objectName: "tab" + (index + 1)
                    width: tabBar.width / 3
                    height: tabBar.height
                    opacity: usable ? 1 : 0.35
                    Accessible.role: Accessible.PageTab
                    Accessible.name: modelData.name
                    Accessible.selected: current
                    Accessible.onPressAction: body.logic.tabClicked(index)

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 1
                        width: parent.width - 24
                        height: 3
                        radius: 1.5
                        color: Theme.primary
                        visible: tab.current
                    }
                    Rectangle {
                        id: iconDisc
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 8
                        width: 22
                        height: 22
                        radius: 11
                        color: tab.current ? Theme.primary : Theme.textSecondary
                        Image {
                            anchors.centerIn: parent
                            width: 14
                            height: 14
                            sourceSize: Qt.size(28, 28)
                            fillMode: Image.PreserveAspectFit
                            source: tab.modelData.icon
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 33
                        text: tab.modelData.name
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        font.bold: tab.current
                        color: tab.current ? Theme.primary : Theme.textSecondary
                    }
                    Badge {
                        objectName: "alertBadge"
                        visible: tab.index === 1 && body.logic.alertCount > 0
                        x: iconDisc.x + iconDisc.width - 8
                        y: 2
                        label: body.logic.alertCount
                    }
                    TapHandler {
                        enabled: tab.usable
                        onTapped: body.logic.tabClicked(tab.index)
                    }
                }
            }
        }
    }
}
