import QtQuick
import QtQuick.Controls
import Norlet.Controls

// The account's locations, one per page, with the selected location's thermostats.
Item {
    id: view
    objectName: "LocationsView"

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Text {
        anchors.centerIn: parent
        text: "My Locations"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        color: Theme.textPrimary
        textFormat: Text.PlainText
        Accessible.name: text
    }
}
