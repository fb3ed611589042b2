import QtQuick
import Norlet.Controls

// A soft drop shadow under a rounded shape, drawn as a few stacked translucent
// rectangles: it costs nothing and looks the same on every scene-graph backend.
// Place it as a sibling below the shape with anchors.fill: shape.
Item {
    id: root
    property real radius: 0
    property real offsetY: 2
    property int spread: 4
    property real strength: 0.10
    z: -1

    Repeater {
        model: root.spread
        Rectangle {
            required property int index
            x: -(index + 1)
            y: -(index + 1) + root.offsetY
            width: root.width + 2 * (index + 1)
            height: root.height + 2 * (index + 1)
            radius: root.radius + index + 1
            color: Theme.withAlpha(Theme.shadow, root.strength * (root.spread - index) / root.spread / 1.6)
        }
    }
}
