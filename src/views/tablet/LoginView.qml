import QtQuick
import QtQuick.Controls.Basic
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
        onTermsOpenChanged: {
            if (logic.termsOpen || calloutsPart.item)
                view.callouts().showTerms()
        }
        onFeedbackOpenChanged: {
            if (logic.feedbackOpen || calloutsPart.item)
                view.callouts().showFeedback()
        }
        onOpenSignup: {
            if (logic.signupUrl.toString() !== "")
                body.whenIdle(nav => nav.push(logic.signupUrl))
        }
    }

    // The terms and feedback callouts, made the first time either opens.
    function callouts() {
        calloutsPart.active = true
        return calloutsPart.item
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

        LazyPart {
            id: calloutsPart
            source: "LoginCallouts.qml"
            onLoaded: {
                item.logic = logic
                item.termsLink = links.termsLink
                item.feedbackLink = links.feedbackLink
            }
        }
    }
}
