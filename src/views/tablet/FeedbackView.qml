import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The feedback form, first screen of the sign-in screen's feedback callout;
// built once and cleared whenever the callout closes.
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
        tablet: true
        screenActive: activity.active && view.visible
        navigatorEvents: view.StackView.view ? view.StackView.view.events : null
    }

    // The callout's frame is rounded; the bar follows its top corners.
    FeedbackBody {
        anchors.fill: parent
        logic: logic
        radius: 12
        underStatusBar: false
        commentsHeight: 150
    }
}
