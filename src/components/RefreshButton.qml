import QtQuick
import Norlet.Controls

// The round refresh button of the locations and thermostat screens: the
// arrow, or a spinner while a refresh is out. The owner places and sizes the
// tap area and gives it its objectName.
Item {
    id: root

    property bool refreshing: false
    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Refresh")
    Accessible.onPressAction: root.tapped()

    Rectangle {
        anchors.centerIn: parent
        width: 24
        height: 24
        radius: 12
        color: refreshTap.pressed ? Theme.primaryDark : Theme.primary
        Image {
            objectName: "refreshButton"
            anchors.centerIn: parent
            visible: !root.refreshing
            source: "qrc:/com/norlet/images/refresh.svg"
            sourceSize: Qt.size(16, 16)
        }
        // Made the first time a refresh is out, then kept.
        LazyPart {
            id: spinner
            anchors.centerIn: parent
            wanted: root.refreshing
            visible: wanted
            sourceComponent: Spinner {
                objectName: "refreshSpinner"
                running: spinner.visible
                size: 16
                color: Theme.textOnPrimary
            }
        }
    }
    TapHandler {
        id: refreshTap
        onTapped: root.tapped()
    }
}
