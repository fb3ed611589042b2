import QtQuick
import QtQuick.Controls
import Norlet.Controls

// The control tab on a tablet: the pager of the selected location's
// thermostats over a linen ground. The locations screen around it hosts the
// confirmation panel and the refresh.
Item {
    id: view
    objectName: "ThermostatControlView"

    property alias logic: logic

    ThermostatControlViewLogic {
        id: logic
        tablet: true
        viewHeight: view.height
        screenActive: view.StackView.status === StackView.Active && !!view.StackView.view
                      && view.StackView.view.tabActive === true
    }

    Rectangle {
        id: linen
        anchors.fill: parent
        color: Theme.background
        // A fine woven texture, drawn rather than packaged.
        Canvas {
            anchors.fill: parent
            opacity: 0.5
            onPaint: {
                const ctx = getContext("2d")
                ctx.strokeStyle = Theme.divider
                ctx.lineWidth = 1
                for (let x = 0; x < width; x += 4) {
                    ctx.beginPath(); ctx.moveTo(x + 0.5, 0); ctx.lineTo(x + 0.5, height); ctx.stroke()
                }
                for (let y = 0; y < height; y += 4) {
                    ctx.beginPath(); ctx.moveTo(0, y + 0.5); ctx.lineTo(width, y + 0.5); ctx.stroke()
                }
            }
        }
    }

    ThermostatControlBody {
        id: body
        anchors.fill: parent
        logic: logic
        pagerY: 0
        pagerHeight: parent.height - 12 - 16
        dotsY: parent.height - 12 - 10
        pageComponent: Component {
            ThermostatControlPage {
                required index
                pages: view.logic.pages
            }
        }
    }
}
