import QtQuick
import Norlet.Controls

// A busy spinner: twelve ticks fading round a circle.
//   Spinner { running: true; size: 40; color: Theme.textOnPrimary }
Item {
    id: root
    property bool running: true
    property int size: 40
    property color color: Theme.textOnPrimary
    property int step: 0

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Busy")

    Repeater {
        model: 12
        Rectangle {
            required property int index
            x: (root.size - width) / 2
            y: 0
            width: Math.max(2, root.size / 11)
            height: root.size * 0.28
            radius: width / 2
            color: root.color
            opacity: 0.2 + 0.8 * (((index - root.step) % 12 + 12) % 12 === 0 ? 1
                                   : Math.max(0, 1 - (((root.step - index) % 12 + 12) % 12) / 8))
            transform: Rotation {
                origin.x: width / 2
                origin.y: root.size / 2
                angle: index * 30
            }
        }
    }

    NumberAnimation on step {
        running: root.running && root.visible
        from: 0
        to: 12
        duration: 1000
        loops: Animation.Infinite
    }
}
