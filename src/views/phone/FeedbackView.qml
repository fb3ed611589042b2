import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The feedback form, pushed from the sign-in screen and built anew each time.
Item {
    id: view
    objectName: "FeedbackView"

    readonly property alias logic: logic

    ScreenActivity {
        id: activity
        screen: view
    }

    FeedbackViewLogic {
        id: logic
        tablet: false
        screenActive: activity.active
        commentFocused: body.commentsField.activeFocus
        onCloseRequested: body.popScreen()
    }

    FeedbackBody {
        id: body
        anchors.fill: parent
        logic: logic
        keyboardInset: logic.keyboardOffset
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
