import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// Sign-in, the first screen of the phone navigator. The rules live in
// LoginViewLogic; this lays the form out and performs the navigation.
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
        tablet: false
        screenActive: activity.active
        onSignedIn: body.whenIdle(nav => body.pushAhead(nav, Qt.resolvedUrl("LocationsView.qml")))
        onOpenTerms: body.whenIdle(nav => nav.push(Qt.resolvedUrl("TermsView.qml")))
        onOpenFeedback: body.whenIdle(nav => nav.push(Qt.resolvedUrl("FeedbackView.qml")))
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
        formWidth: Math.min(view.width - 2 * Theme.margin, 340)

        Column {
            id: footer
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2

            LoginLinks {
                anchors.horizontalCenter: parent.horizontalCenter
                logic: logic
            }
            Item { width: 1; height: 8 }
            ThemedText {
                id: versionLabel
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Version %1").arg(logic.version)
                font.pixelSize: 10
                color: Theme.textSecondary
            }
            ThemedText {
                id: copyrightLabel
                anchors.horizontalCenter: parent.horizontalCenter
                text: logic.copyright
                font.pixelSize: 10
                color: Theme.textSecondary
            }
        }
    }
}
