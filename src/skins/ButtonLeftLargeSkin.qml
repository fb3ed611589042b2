import QtQuick
import Norlet.Controls

// Left arrow of the tablet locations pager; its arrow is drawn at 15 x 24.
// Accessible name "Previous location".
ArrowButton {
    arrowWidth: 15
    arrowHeight: 24
    Accessible.name: qsTr("Previous location")
}
