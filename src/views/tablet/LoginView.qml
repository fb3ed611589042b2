import QtQuick
import QtQuick.Controls
import Norlet.Controls
import Norlet.Screens

// Sign-in, the first screen of the tablet navigator. The rules live in
// LoginViewLogic; this lays the form out, hosts the terms and feedback
// callouts and performs the navigation.
Item {
    id: view
    objectName: "LoginView"

    readonly property alias logic: logic

    ScreenActivity {
        id: activity
        screen: view
    }

    LoginViewLogic {
        id: logic
        tablet: true
        screenActive: activity.active
        onSignedIn: body.whenIdle(nav => body.pushAhead(nav, Qt.resolvedUrl("LocationsView.qml")))
        onTermsOpenChanged: logic.termsOpen ? termsCallout.open() : termsCallout.close()
        onFeedbackOpenChanged: logic.feedbackOpen ? feedbackCallout.open() : feedbackCallout.close()
        onOpenSignup: {
            if (logic.signupUrl.toString() !== "")
                body.whenIdle(nav => nav.push(logic.signupUrl))
        }
    }

    LoginBody {
        id: body
        anchors.fill: parent
        logic: logic
        // Made while the sign-in call is out, so it shows as soon as it ends.
        aheadUrl: logic.loading ? Qt.resolvedUrl("LocationsView.qml") : ""
        formWidth: 380
        formSpacing: 14
        logoHeight: 46
        logoGap: 6
        rowHeight: 48
        buttonHeight: Theme.buttonHeight + 4
        buttonsGap: 2
        formEnd: LoginLinks {
            id: links
            anchors.horizontalCenter: parent.horizontalCenter
            logic: logic
        }

        ThemedText {
            id: versionLabel
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Version %1").arg(logic.version) + "   \u00b7   " + logic.copyright
            font.pixelSize: Theme.fontSmall
            color: Theme.textSecondary
        }

        Callout {
            id: termsCallout
            objectName: "termsCallout"
            anchorItem: links.termsLink
            panelWidth: 560
            panelHeight: 520
            onCloseClicked: logic.termsClose_clickHandler()
            onPressedOutside: logic.termsClose_clickHandler()
            onBackPressed: logic.termsClose_clickHandler()
            onClosed: logic.termsClose_clickHandler()

            TermsView {
                anchors.fill: parent
            }
        }

        Callout {
            id: feedbackCallout
            objectName: "feedbackCallout"
            anchorItem: links.feedbackLink
            arrowColor: Theme.background
            panelWidth: 440
            panelHeight: 462
            navigator: feedbackNavigator
            onCloseClicked: logic.feedbackClose_clickHandler()
            onPressedOutside: logic.feedbackClose_clickHandler()
            onBackPressed: logic.feedbackClose_clickHandler()
            onClosed: logic.feedbackClose_clickHandler()

            StackView {
                id: feedbackNavigator
                objectName: "feedbackNavigator"
                // The feedback screen asks for the callout to close through this.
                readonly property QtObject events: logic.feedbackNavigatorEvents
                anchors.fill: parent
                initialItem: FeedbackView {}
            }
        }
    }
}
