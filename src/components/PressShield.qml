import QtQuick

// Put first in a panel, filling it: a press on the panel, also one that a
// control on the panel handles, never reaches an item under the panel.
//
// An item that accepts the press (a MouseArea) is not enough: Qt Quick still
// offers the press to the pointer handlers of every item below, and a
// TapHandler there fires on the release. Taking the point exclusively, and
// letting nobody take it over, stops that for the mouse; the touch area
// stops it for a finger.
Item {
    id: shield
    anchors.fill: parent

    // A press that landed on the bare panel, not on a control of it.
    signal pressed()

    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        grabPermissions: PointerHandler.TakeOverForbidden
    }
    MultiPointTouchArea {
        anchors.fill: parent
        mouseEnabled: true
        onPressed: shield.pressed()
    }
    // Wheel turns and hovering stop here too.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
}
