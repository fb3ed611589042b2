import QtQuick
import Norlet.Controls

// The tab bar: the chrome colour over the whole bar, the tabs side by side
// in equal widths; the first and last wear the plain tab skin, every tab
// between them the badged middle skin.
Item {
    id: skin
    required property Item hostComponent
    property color chromeColor: Theme.chrome
    property real backgroundAlpha: Theme.chromeAlpha

    Rectangle {
        anchors.fill: parent
        color: skin.chromeColor
        opacity: skin.backgroundAlpha
    }
    Rectangle {
        objectName: "topLine"
        width: parent.width
        height: 1
        color: Theme.chromeShade
    }

    Row {
        id: dataGroup
        objectName: "dataGroup"
        anchors.fill: parent
        Repeater {
            id: repeater
            model: skin.hostComponent.tabs
            delegate: Item {
                id: tab
                required property var modelData
                required property int index
                readonly property bool middle: index > 0 && index < repeater.count - 1
                readonly property bool tabEnabled: modelData.enabled === undefined || !!modelData.enabled
                objectName: "tab" + index
                width: dataGroup.width / Math.max(1, repeater.count)
                height: dataGroup.height
                enabled: tabEnabled

                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.label || ""
                // It takes no keyboard focus: Press, not SetFocus, is its first action.
                Accessible.focusable: false
                Accessible.onPressAction: if (tab.enabled) skin.hostComponent.tabRequested(tab.index)

                Loader {
                    anchors.fill: parent
                    sourceComponent: tab.middle ? middleSkin : plainSkin
                }
                Component {
                    id: plainSkin
                    TabbedViewNavigatorTabSkin {
                        label: tab.modelData.label || ""
                        icon: tab.modelData.icon || ""
                        selected: skin.hostComponent.currentIndex === tab.index
                        down: tap.pressed
                        enabled: tab.enabled
                    }
                }
                Component {
                    id: middleSkin
                    TabbedViewNavigatorTabBarMiddleTabSkin {
                        label: tab.modelData.label || ""
                        icon: tab.modelData.icon || ""
                        selected: skin.hostComponent.currentIndex === tab.index
                        down: tap.pressed
                        enabled: tab.enabled
                    }
                }
                TapHandler {
                    id: tap
                    onTapped: skin.hostComponent.tabRequested(tab.index)
                }
            }
        }
    }
}
