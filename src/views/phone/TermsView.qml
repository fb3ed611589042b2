import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The terms of use, pushed from the sign-in screen; read afresh at every showing.
Item {
    id: view
    objectName: "TermsView"

    readonly property alias logic: logic

    ScreenActivity {
        id: activity
        screen: view
    }

    TermsViewLogic {
        id: logic
        screenActive: activity.active
        onCloseRequested: body.popScreen()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }

    TermsBody {
        id: body
        anchors.fill: parent
        logic: logic
        navigationContent: [
            ActionBarButton {
                objectName: "closeButton"
                icon: "qrc:/com/norlet/images/x.svg"
                name: qsTr("Close")
                onClicked: logic.close_clickHandler()
            }
        ]
    }
}
