import QtQuick
import Norlet.Controls

// Left arrow of the phone locations pager; as large as its arrow (10 x 16).
// Accessible name "Previous location".
ArrowButton {
    Accessible.name: qsTr("Previous location")
}
