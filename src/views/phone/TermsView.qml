import QtQuick
import QtQuick.Controls
import Norlet.Controls

// The terms of use, pushed from the sign-in screen; read afresh at every showing.
Item {
    id: view
    objectName: "TermsView"

    readonly property alias logic: logic

    TermsViewLogic {
        id: logic
        screenActive: view.StackView.status === StackView.Active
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
