import QtQuick
import QtQuick.Controls
import Norlet.Controls

// A family's stack navigator: Back pops a screen unless it holds the first
// one or a move is under way. The family's file gives the first screen.
StackView {
    id: navigator
    objectName: "navigator"
    anchors.fill: parent

    Connections {
        target: BackKey
        function onUnhandled() {
            if (navigator.depth > 1 && !navigator.busy)
                navigator.pop()
        }
    }
}
