import QtQuick
import Norlet.Controls

// The control screen's common body for both layouts: the pager of the
// selected location's thermostats with its dots, the failure message and
// the busy pop-up of a send. The family's file adds what only it shows.
//
//   ThermostatControlBody {
//       logic: ThermostatControlViewLogic { ... }
//       pageComponent: Component { ThermostatControlPage { required index; pages: view.logic.pages } }
//       pagerY: 30; pagerHeight: 191; dotsY: 226
//   }
Item {
    id: body

    property ThermostatControlViewLogic logic
    property Component pageComponent
    property real pagerY: 0
    property real pagerHeight: height
    property real dotsY: pagerY + pagerHeight + 4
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
