import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The account's locations on a tablet: the pager of locations across the top
// (its height scaled to the screen), under it the selected location's
// thermostats beside the thermostat screen's area, the last update with the
// refresh button, search, options and the offline overlay. LocationsViewLogic
// decides everything shown; this file lays it out and forwards taps.
Item {
    id: view
    objectName: "LocationsView"

    property alias logic: logic

    ScreenActivity {
        id: activity
        screen: view
    }

    LocationsViewLogic {
        id: logic
        tablet: true
        screenActive: activity.active
        changeHost: ChangeHost { id: changeHost }
    }

    readonly property real pagerHeight: logic.sizing.pagerHeight
    readonly property int listWidth: 360

    Connections {
        target: logic
        function onReturnToFirstScreen() {
            if (view.StackView.view)
                view.StackView.view.pop(null)
        }
        function onFocusSearchInput() { searchGroup.focusInput() }
        function onPagerMoveTo(index) { pagerArea.moveTo(index) }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // ---- action bar
    ActionBar {
        id: actionBar
        title: logic.actionBar.title
        // A shared location's name and owner in two lines instead of the title.
        titleContentShown: logic.actionBar.twoLineTitleVisible
        titleContent: [
            LocationNameExternal {
                id: locNameExternal
                objectName: "locNameExternal"
                title: logic.actionBar.twoLineTitle
                subTitle: logic.actionBar.twoLineSubTitle
                color: Theme.textOnPrimary
            }
        ]
        actionContent: [ LocationsActionBarButtons { logic: logic } ]
    }

    // ---- the pager of locations with its arrows and dots
    LocationsPager {
        id: pagerArea
        y: actionBar.height
        width: parent.width
        height: view.pagerHeight + 5
        logic: logic
        pageHeight: view.pagerHeight
        virtualLayout: true
        page: Component {
            LocationPage {
                required index
                pages: logic.pages
                outerDocument: view
            }
        }
        leftSkin: Component { ButtonLeftLargeSkin {} }
        rightSkin: Component { ButtonRightLargeSkin {} }
        navInset: 8
        navTop: logic.sizing.navTop
        dotsTop: logic.sizing.dotsTop
    }

    // ---- last update and the refresh button, in the band under the pager
    Rectangle {
        id: statuBarRect
        objectName: "statuBarRect"
        y: actionBar.height + logic.sizing.bandTop
        width: parent.width
        height: 30
        color: Theme.surface
    }
    Item {
        id: statusContent
        z: 1
        // On a short screen the two move up into the pager's bottom edge.
        readonly property bool onPager: logic.sizing.lastUpdateTop >= 0
        y: actionBar.height + (onPager ? logic.sizing.lastUpdateTop : logic.sizing.bandTop)
        width: parent.width
        height: onPager ? pagerArea.height - logic.sizing.lastUpdateTop : 30
        ThemedText {
            id: lastUpdateLabel
            objectName: "lastUpdateLabel"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: refreshGroup.left
            anchors.rightMargin: 4
            text: logic.refresh.lastUpdateText
            font.pixelSize: Theme.fontSmall
            color: statusContent.onPager ? Theme.textOnPrimaryMuted : Theme.textSecondary
        }
        RefreshButton {
            id: refreshGroup
            objectName: "refreshGroup"
            anchors.right: parent.right
            anchors.rightMargin: 8
            width: 40
            height: parent.height
            refreshing: logic.refresh.refreshing
            onTapped: logic.refreshTapped()
        }
    }

    // ---- the thermostats beside the thermostat screen's area
    Item {
        id: clipGroup
        objectName: "clipGroup"
        y: actionBar.height + logic.sizing.listTop
        width: parent.width
        height: parent.height - y
        clip: logic.rows.clipped

        // Rows are made as they scroll into view, not a screenful ahead.
        LocationsEquipmentList {
            id: equipmentList
            width: view.listWidth
            height: parent.height
            logic: logic
            tablet: true
            cacheBuffer: 0
        }
        Rectangle {
            x: view.listWidth
            width: 1
            height: parent.height
            color: Theme.divider
        }
        // The thermostat screen of the selected thermostat, which follows
        // the selection itself; the change-confirmation panel slides in
        // over its top.
        Item {
            id: thermostatArea
            objectName: "thermostatArea"
            x: view.listWidth + 1
            width: parent.width - x
            height: parent.height
            clip: true

            Loader {
                id: thermostatFrame
                objectName: "thermostatFrame"
                anchors.fill: parent
                source: "ThermostatView.qml"
                onLoaded: item.frameActive = Qt.binding(() => logic.active)
            }

            Item {
                id: hwConfirmationPanel
                objectName: "hwConfirmationPanel"
                width: parent.width
                height: 64
                y: -200
                visible: y > -height
                states: State {
                    name: "edit"
                    when: changeHost.viewState === "edit"
                    PropertyChanges { target: hwConfirmationPanel; y: 0 }
                }
                transitions: [
                    Transition {
                        to: "edit"
                        NumberAnimation { property: "y"; duration: 300; easing.type: Easing.OutCubic }
                    },
                    Transition {
                        to: ""
                        NumberAnimation { property: "y"; duration: 250; easing.type: Easing.InCubic }
                    }
                ]

                // Made the first time a change asks for confirmation: most
                // visits never edit.
                LazyPart {
                    anchors.fill: parent
                    wanted: changeHost.viewState === "edit"
                    sourceComponent: Item {
                        SoftShadow {
                            anchors.fill: panelBox
                            offsetY: 2
                            spread: 4
                            strength: 0.5
                        }
                        Rectangle {
                            id: panelBox
                            anchors.fill: parent
                            color: Theme.surface
                        }
                        Row {
                            anchors.centerIn: parent
                            spacing: Theme.margin
                            ButtonHWCancelSkin {
                                objectName: "editCancel"
                                width: 140
                                onClicked: changeHost.cancelClicked()
                            }
                            ButtonHWSendSkin {
                                objectName: "editAccept"
                                width: 140
                                onClicked: changeHost.sendClicked()
                            }
                        }
                    }
                }
            }
        }
    }
    Rectangle {
        id: statusBarShadow
        objectName: "statusBarShadow"
        y: clipGroup.y
        width: parent.width
        height: 6
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.shadowFaint }
            GradientStop { position: 1; color: Theme.shadowNone }
        }
    }

    // ---- search panel, above the soft keyboard
    // Made when search first opens: most visits never search.
    LazyPart {
        id: searchGroup
        // over the thermostat list, under the pager and the band
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: logic.search.bottom
        anchors.top: clipGroup.top
        width: view.listWidth
        wanted: logic.search.open
        function focusInput() {
            active = true
            item.focusInput()
        }
        sourceComponent: LocationSearchPanel {
            logic: view.logic
            Rectangle {
                anchors.left: parent.right
                width: 8
                height: parent.height
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.shadowLight }
                    GradientStop { position: 1; color: Theme.shadowNone }
                }
            }
        }
    }

    // ---- offline overlay, busy pop-up, options and account
    LocationsPopups {
        anchors.fill: parent
        logic: logic
        overlayTop: actionBar.height
    }
}
