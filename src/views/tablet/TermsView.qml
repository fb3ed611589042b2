import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The terms of use inside the sign-in screen's callout; read afresh every
// time the callout opens.
Item {
    id: view
    objectName: "TermsView"

    readonly property alias logic: logic

    TermsViewLogic {
        id: logic
        // On display while the callout that holds it is open.
        screenActive: view.visible
    }

    // The callout's frame is rounded; the bar follows its top corners.
    TermsBody {
        anchors.fill: parent
        logic: logic
        radius: 12
        underStatusBar: false
        bottomInset: 6
    }
}
