import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

Window {
    id: root
    color: Theme.background

    function show(name) {
        if (name === "second")
            pager.selectedIndex = 1
        else if (name === "dragging") {
            pager.selectedIndex = 1
            pager.logic.press(root.width * 0.8)
            pager.logic.move(root.width * 0.45, 100)
        } else if (name === "resisted") {
            pager.selectedIndex = 0
            pager.logic.press(20)
            pager.logic.move(root.width - 10, 100)
        }
    }

    HScrollPanel {
        id: pager
        anchors.fill: parent
        anchors.bottomMargin: 40
        dataProvider: ["Home", "Cabin", "Office"]
        itemRenderer: Component {
            Item {
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 16
                    radius: Theme.radius
                    color: Theme.surface
                    Text {
                        anchors.centerIn: parent
                        text: modelData
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLarge
                        font.bold: true
                        color: Theme.textPrimary
                    }
                    Button {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 16
                        text: "A button on " + modelData
                        Accessible.name: text
                    }
                }
            }
        }
    }

    Dots {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        count: pager.dataProvider.length
        current: pager.selectedIndex
    }
}
