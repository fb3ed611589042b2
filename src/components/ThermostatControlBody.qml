import QtQuick
import Norlet.Controls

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
//   }
Item {
    id: body

    property ThermostatControlViewLogic logic
    property Component pageComponent
    property real pagerY: 0
    property real pagerHeight: height
    property real dotsY: pagerY + pagerHeight + 4
    property real pickerMargin: 10
    readonly property alias scroller: scroller

    Connections {
        target: body.logic
        function onPagerMoveTo(index) { scroller.setSelectedIndex(index) }
        function onShownChanged() { body.syncPopups() }
    }
    Component.onCompleted: {
        scroller.setSelectedIndex(logic.pagerIndex)
        syncPopups()
    }

    // The pop-ups open and close as the logic says.
    function syncPopups() {
        if (logic.loadingOpen && !loadingHUD.visible)
            loadingHUD.open()
        else if (!logic.loadingOpen && loadingHUD.visible)
            loadingHUD.close()
        if (logic.modeCalloutOpen && !modeCallout.visible) {
            modeBar.dataProvider = logic.modeLabels
            modeBar.selectedIndex = logic.modeSelectedIndex
            modeCallout.open()
        } else if (!logic.modeCalloutOpen && modeCallout.visible) {
            modeCallout.close()
        }
        if (logic.overrideCalloutOpen && !overrideCallout.visible) {
            overrideBar.cancelText = logic.overrideCancelText
            overrideBar.cancelEnabled = logic.overrideCancelEnabled
            overrideCallout.open()
        } else if (!logic.overrideCalloutOpen && overrideCallout.visible) {
            overrideCallout.close()
        }
        if (logic.unoccOpen && !alertUnocc.visible)
            alertUnocc.open()
        else if (!logic.unoccOpen && alertUnocc.visible)
            alertUnocc.close()
        if (logic.alertOpen && !alert.visible) {
            alert.text = logic.alertText
            alert.open()
        } else if (!logic.alertOpen && alert.visible) {
            alert.close()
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

    Dots {
        id: dots
        objectName: "dots"
        visible: body.logic.dotsVisible
        anchors.horizontalCenter: parent.horizontalCenter
        y: body.dotsY
        count: body.logic.dotsCount
        current: body.logic.dotsCurrent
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

    PickerCallout {
        id: modeCallout
        objectName: "modeCallout"
        margin: body.pickerMargin
        anchorItem: body.logic ? body.logic.popupAnchor : null
        title: modeBar.title
        picker: modeBar
        closeName: "modeCloseButton"
        onCloseTapped: body.logic.modeCloseClicked()
        Item {
            id: modeNavigator
            objectName: "modeNavigator"
            scale: modeCallout.fit
            transformOrigin: Item.TopLeft
            y: modeCallout.barHeight + body.pickerMargin
            x: body.pickerMargin
            width: modeBar.width
            height: modeBar.height
            ModeBar {
                id: modeBar
                width: 285
                height: 35
                onChanging: (event) => body.logic.modePicked(event.newIndex)
            }
        }
    }

    PickerCallout {
        id: overrideCallout
        objectName: "overrideCallout"
        margin: body.pickerMargin
        anchorItem: body.logic ? body.logic.popupAnchor : null
        title: overrideBar.title
        picker: overrideBar
        closeName: "overrideCloseButton"
        onCloseTapped: body.logic.overrideCloseClicked()
        Item {
            id: overrideNavigator
            objectName: "overrideNavigator"
            scale: overrideCallout.fit
            transformOrigin: Item.TopLeft
            y: overrideCallout.barHeight + body.pickerMargin
            x: body.pickerMargin
            width: overrideBar.width
            height: overrideBar.height
            OverrideBar {
                id: overrideBar
                onDuration: (type) => body.logic.overrideDurationPicked(type)
                onCancelOverride: body.logic.overrideCancelClicked()
            }
        }
    }

    Alert {
        id: alertUnocc
        objectName: "alertUnocc"
        buttons: [qsTr("Yes"), qsTr("No")]
        title: body.logic.unoccTitle
        text: body.logic.unoccText
        onAccept: body.logic.unoccAccepted()
        onCancel: body.logic.unoccDeclined()
    }

    Alert {
        id: alert
        objectName: "alert"
        buttons: [qsTr("OK")]
        title: qsTr("Thermostat")
        onAccept: body.logic.alertAccepted()
    }
    AlertLoading {
        id: loadingHUD
        objectName: "loadingHUD"
        message: qsTr("Sending")
    }
}
