import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The sign-in screen's terms and feedback callouts, pointing at their links;
// made the first time a link opens one (LoginView): most starts open neither,
// so the first frame does not wait for them.
Item {
    id: callouts

    property LoginViewLogic logic
    property Item termsLink
    property Item feedbackLink

    function showTerms() {
        callouts.logic.termsOpen ? termsCallout.open() : termsCallout.close()
    }
    function showFeedback() {
        callouts.logic.feedbackOpen ? feedbackCallout.open() : feedbackCallout.close()
    }

    Callout {
        id: termsCallout
        objectName: "termsCallout"
        anchorItem: callouts.termsLink
        panelWidth: 560
        panelHeight: 520
        onCloseClicked: callouts.logic.termsClose_clickHandler()
        onPressedOutside: callouts.logic.termsClose_clickHandler()
        onBackPressed: callouts.logic.termsClose_clickHandler()
        onClosed: callouts.logic.termsClose_clickHandler()

        TermsView {
            anchors.fill: parent
        }
    }

    Callout {
        id: feedbackCallout
        objectName: "feedbackCallout"
        anchorItem: callouts.feedbackLink
        arrowColor: Theme.background
        panelWidth: 440
        panelHeight: 462
        navigator: feedbackNavigator
        onCloseClicked: callouts.logic.feedbackClose_clickHandler()
        onPressedOutside: callouts.logic.feedbackClose_clickHandler()
        onBackPressed: callouts.logic.feedbackClose_clickHandler()
        onClosed: callouts.logic.feedbackClose_clickHandler()

        StackView {
            id: feedbackNavigator
            objectName: "feedbackNavigator"
            // The feedback screen asks for the callout to close through this.
            readonly property QtObject events: callouts.logic.feedbackNavigatorEvents
            anchors.fill: parent
            initialItem: FeedbackView {}
        }
    }
}
