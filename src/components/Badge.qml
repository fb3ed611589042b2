import QtQuick
import Norlet.Controls

// The red count badge: a pill 22 high that widens to the right for longer
// labels; its owner places it by x/y and shows it through `visible`.
//   Badge { label: alerts.length }      // a number shows as its decimal text
//   draw()                               // re-measures (the pill also follows the label by itself)
//   badgeWidth (read): the pill's width; the item is 2 wider for its white outline
Item {
    id: root
    objectName: "badge"

    property var label: ""
    property color fillColorTop: Theme.badgeRedTop
    property color fillColorBottom: Theme.badgeRedBottom
    readonly property int badgeWidth: metrics.badgeWidth

    function draw() {
        metrics.boxWidth = Qt.binding(() => labelDisplay.implicitWidth)
        metrics.boxHeight = Qt.binding(() => labelDisplay.implicitHeight)
    }

    width: badgeWidth + 2
    height: 24
    Accessible.role: Accessible.StaticText
    Accessible.name: labelDisplay.text

    BadgeLogic {
        id: metrics
        boxWidth: labelDisplay.implicitWidth
        boxHeight: labelDisplay.implicitHeight
    }

    SoftShadow {
        anchors.fill: outline
        radius: outline.radius
        offsetY: 1
        spread: 2
        strength: 0.6
    }

    // The fill's gradient spans the pill's own 22, not the outline's 24.
    Rectangle {
        id: pill
        objectName: "pill"
        width: metrics.badgeWidth
        height: 22
        radius: 11
        gradient: Gradient {
            GradientStop { position: 0; color: root.fillColorTop }
            GradientStop { position: 1; color: root.fillColorBottom }
        }
    }

    // The outline is centred on the pill's edge, 1 beyond it all round.
    Rectangle {
        id: outline
        x: -1
        y: -1
        width: pill.width + 2
        height: pill.height + 2
        radius: 12
        color: Theme.clear
        border.color: Theme.textOnPrimary
        border.width: 2
    }

    Text {
        id: labelDisplay
        objectName: "labelDisplay"
        x: metrics.labelX
        y: metrics.labelY
        // The box keeps a small margin either side of the text.
        leftPadding: 2
        rightPadding: 2
        text: root.label === undefined || root.label === null ? "" : String(root.label)
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 10
        font.bold: true
        color: Theme.textOnPrimary
    }
}
