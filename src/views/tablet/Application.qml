import QtQuick
import QtQuick.Controls
import Norlet.Controls

// The family's stack navigator; the sign-in screen is its first screen.
StackView {
    id: navigator
    objectName: "navigator"
    anchors.fill: parent

    initialItem: LoginView {}

    Connections {
        target: BackKey
        function onUnhandled() {
            if (navigator.depth > 1 && !navigator.busy)
                navigator.pop()
        }
    }
}
