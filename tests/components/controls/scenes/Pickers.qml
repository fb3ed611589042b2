import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

Window {
    id: root
    color: Theme.background

    function show(name) {}

    Flow {
        x: 16; y: 16
        width: root.width - 32
        spacing: 18

        Rectangle {
            width: 288; height: 86; radius: Theme.radius; color: Theme.surface
            Row {
                x: 16; y: 16; spacing: 18
                Badge { label: 3 }
                Badge { label: 12 }
                Badge { label: 128 }
                BadgeGreen { label: "ON" }
                BadgeGreen { label: "AWAY" }
            }
            Row {
                x: 16; y: 52; spacing: 18
                BadgeGreen { label: "HOME" }
                Badge { label: "" }
                Badge { label: 7 }
            }
        }

        Rectangle {
            width: 288; height: 70; radius: Theme.radius; color: Theme.surface
            ModeBar {
                id: modeBar
                x: 2; y: 18
                width: 285
                dataProvider: ["Off", "Heat", "Cool", "Auto"]
                selectedIndex: 1
            }
        }

        Rectangle {
            width: 288; height: 140; radius: Theme.radius; color: Theme.surface
            OverrideBar {
                x: 2; y: 12
                cancelEnabled: shot !== "disabled"
                cancelText: "Cancel Override (1:20)"
            }
        }

        Rectangle {
            width: 288; height: 112; radius: Theme.radius; color: Theme.surface
            Column {
                x: 12; y: 4
                width: parent.width - 24
                SensorRow { label: "Living Room"; current: "71°"; high: "74°"; low: "66°" }
                SensorRow { label: "Outdoor"; current: "--"; high: "48°"; low: "35°" }
            }
        }

        Rectangle {
            width: 288; height: 64; radius: Theme.radius; color: Theme.primary
            LocationNameExternal {
                anchors.verticalCenter: parent.verticalCenter
                title: "Lake <b>Cabin</b>"
                subTitle: "Owner: Demo.Owner@Norlet.example"
            }
        }
    }
}
