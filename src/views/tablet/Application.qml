import QtQuick
import QtQuick.Controls
import Norlet.Controls

// The family's stack navigator; the sign-in screen is its first screen.
StackView {
    id: navigator
    objectName: "navigator"
    anchors.fill: parent

    initialItem: Rectangle {
        objectName: "placeholder"
        color: Theme.background
        Text {
            anchors.centerIn: parent
            text: qsTr("Norlet Cloud")
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            color: Theme.textPrimary
            Accessible.name: text
        }
    }

    Connections {
        target: BackKey
        function onUnhandled() {
            if (navigator.depth > 1 && !navigator.busy)
                navigator.pop()
        }
    }
}
