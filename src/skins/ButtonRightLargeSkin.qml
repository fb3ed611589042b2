import QtQuick
import Norlet.Controls

// Right arrow of the tablet locations pager; 30 x 30, arrow drawn at 15 x 24.
// Accessible name "Next location".
ArrowButton {
    pointsRight: true
    arrowWidth: 15
    arrowHeight: 24
    width: 30
    height: 30
    implicitWidth: 30
    implicitHeight: 30
    Accessible.name: qsTr("Next location")
}
