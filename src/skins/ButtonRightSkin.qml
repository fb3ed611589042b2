import QtQuick
import Norlet.Controls

// Right arrow of the phone locations pager; 30 x 30 with the arrow centred.
// Accessible name "Next location".
ArrowButton {
    pointsRight: true
    width: 30
    height: 30
    implicitWidth: 30
    implicitHeight: 30
    Accessible.name: qsTr("Next location")
}
