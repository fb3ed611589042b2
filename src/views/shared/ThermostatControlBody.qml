import QtQuick
import Norlet.Controls
import Norlet.Screens

// The control screen's common body for both layouts: the pager of the
// selected location's thermostats with its dots, the mode and override
// callouts, the unoccupied question, the failure message and the busy
// pop-up of a send. The family's file adds what only it shows.
//
//   ThermostatControlBody {
//       logic: ThermostatControlViewLogic { ... }
//       pageComponent: Component { ThermostatControlPage { required index; pages: view.logic.pages } }
//       pagerY: 30; pagerHeight: 191; dotsY: 226
//       pickerMargin: 10                    // around each picker inside its callout
//       pagesAhead: 2                       // pages made before the list has rows (a screen made ahead)
//   }
Item {
    id: body

    property ThermostatControlViewLogic logic
    property Component pageComponent
    property real pagerY: 0
    property real pagerHeight: height
    property real dotsY: pagerY + pagerHeight + 4
    property real pickerMargin: 10
    property alias pagesAhead: scroller.pagesAhead
    readonly property alias scroller: scroller

    Connections {
        target: body.logic
        function onPagerMoveTo(index) { scroller.setSelectedIndex(index) }
    }
    Component.onCompleted: {
        scroller.setSelectedIndex(logic.pager.index)
        logic.popups.shownChanged.connect(syncPopups)
        logic.alert.shownChanged.connect(syncPopups)
        syncPopups()
    }

    // The pop-ups open and close as the logic says.
    function syncPopups() {
        const shown = logic.popups
        const alert = logic.alert
        if (!popups.item) {
            if (!(alert.loadingOpen || shown.modeCalloutOpen || shown.overrideCalloutOpen
                  || shown.unoccOpen || alert.open))
                return
            popups.active = true
        }
        const p = popups.item
        if (alert.loadingOpen && !p.loadingHUD.visible)
            p.loadingHUD.open()
        else if (!alert.loadingOpen && p.loadingHUD.visible)
            p.loadingHUD.close()
        if (shown.modeCalloutOpen && !p.modeCallout.visible) {
            p.modeBar.dataProvider = shown.modeLabels
            p.modeBar.selectedIndex = shown.modeSelectedIndex
            p.modeCallout.open()
        } else if (!shown.modeCalloutOpen && p.modeCallout.visible) {
            p.modeCallout.close()
        }
        if (shown.overrideCalloutOpen && !p.overrideCallout.visible) {
            p.overrideBar.cancelText = shown.overrideCancelText
            p.overrideBar.cancelEnabled = shown.overrideCancelEnabled
            p.overrideCallout.open()
        } else if (!shown.overrideCalloutOpen && p.overrideCallout.visible) {
            p.overrideCallout.close()
        }
        if (shown.unoccOpen && !p.alertUnocc.visible)
            p.alertUnocc.open()
        else if (!shown.unoccOpen && p.alertUnocc.visible)
            p.alertUnocc.close()
        if (alert.open && !p.alert.visible) {
            p.alert.text = alert.text
            p.alert.open()
        } else if (!alert.open && p.alert.visible) {
            p.alert.close()
        }
    }

    HScrollPanel {
        id: scroller
        objectName: "scroller"
        y: body.pagerY
        width: body.width
        height: body.pagerHeight
        useVirtualLayout: true
        dataProvider: body.logic.pages
        itemRenderer: body.pageComponent
        onChange: body.logic.pagerChanged(selectedIndex)
        Connections {
            target: body.logic.pages
            function onCountChanged() { scroller.logic.setPageCount(body.logic.pages.count) }
        }
        Component.onCompleted: scroller.logic.setPageCount(body.logic.pages.count)
    }

    PagerDots {
        id: dots
        part: body.logic.pager
        y: body.dotsY
        dotColor: Theme.textSecondary
        dotSize: 7
    }

    // A picker under its titled bar, in a callout at the page's button.
    component PickerCallout: Callout {
        id: callout
        property string title
        property Item picker
        property string closeName
        signal closeTapped()
        property real margin: 10
        readonly property real barHeight: bar.height
        // A screen narrower than the picker (the smallest phones) shrinks it
        // to fit, keeping a few units of the screen on each side.
        readonly property real fit: Math.min(1, (width - 12 - 2 * margin) / (picker ? picker.width : 285))
        showClose: false
        panelWidth: (picker ? picker.width : 285) * fit + 2 * margin
        panelHeight: bar.height + (picker ? picker.height : 0) * fit + 2 * margin
        topArrowColor: Theme.chrome
        onPressedOutside: closeTapped()
        onBackPressed: closeTapped()
        ActionBar {
            id: bar
            title: callout.title
            radius: 12
            underStatusBar: false
            actionContent: [
                ActionBarButton {
                    id: close
                    objectName: callout.closeName
                    icon: "qrc:/com/norlet/images/x.svg"
                    name: qsTr("Close %1").arg(callout.title)
                    onClicked: callout.closeTapped()
                }
            ]
        }
    }

    // Most visits open none of the pop-ups: they are made the first time one
    // is asked for, not with every control screen.
    Loader {
        id: popups
        anchors.fill: parent
        active: false
        sourceComponent: Item {
            id: host
            // Inside a callout `body` names the callout's own content.
            readonly property ThermostatControlViewLogic logic: body.logic
            readonly property real pickerMargin: body.pickerMargin
            readonly property alias modeCallout: modeCallout
            readonly property alias modeBar: modeBar
            readonly property alias overrideCallout: overrideCallout
            readonly property alias overrideBar: overrideBar
            readonly property alias alertUnocc: alertUnocc
            readonly property alias alert: alert
            readonly property alias loadingHUD: loadingHUD

            PickerCallout {
                id: modeCallout
                objectName: "modeCallout"
                margin: host.pickerMargin
                anchorItem: host.logic ? host.logic.popups.anchor : null
                title: modeBar.title
                picker: modeBar
                closeName: "modeCloseButton"
                onCloseTapped: host.logic.modeCloseClicked()
                Item {
                    id: modeNavigator
                    objectName: "modeNavigator"
                    scale: modeCallout.fit
                    transformOrigin: Item.TopLeft
                    y: modeCallout.barHeight + host.pickerMargin
                    x: host.pickerMargin
                    width: modeBar.width
                    height: modeBar.height
                    ModeBar {
                        id: modeBar
                        width: 285
                        height: 35
                        onChanging: (event) => host.logic.modePicked(event.newIndex)
                    }
                }
            }

            PickerCallout {
                id: overrideCallout
                objectName: "overrideCallout"
                margin: host.pickerMargin
                anchorItem: host.logic ? host.logic.popups.anchor : null
                title: overrideBar.title
                picker: overrideBar
                closeName: "overrideCloseButton"
                onCloseTapped: host.logic.overrideCloseClicked()
                Item {
                    id: overrideNavigator
                    objectName: "overrideNavigator"
                    scale: overrideCallout.fit
                    transformOrigin: Item.TopLeft
                    y: overrideCallout.barHeight + host.pickerMargin
                    x: host.pickerMargin
                    width: overrideBar.width
                    height: overrideBar.height
                    OverrideBar {
                        id: overrideBar
                        onDuration: (type) => host.logic.overrideDurationPicked(type)
                        onCancelOverride: host.logic.overrideCancelClicked()
                    }
                }
            }

            Alert {
                id: alertUnocc
                objectName: "alertUnocc"
                buttons: [qsTr("Yes"), qsTr("No")]
                title: host.logic.popups.unoccTitle
                text: host.logic.popups.unoccText
                onAccept: host.logic.unoccAccepted()
                onCancel: host.logic.unoccDeclined()
            }

            Alert {
                id: alert
                objectName: "alert"
                buttons: [qsTr("OK")]
                title: qsTr("Thermostat")
                onAccept: host.logic.alertAccepted()
            }
            AlertLoading {
                id: loadingHUD
                objectName: "loadingHUD"
                message: qsTr("Sending")
            }
        }
    }
}
