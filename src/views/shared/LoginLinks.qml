import QtQuick
import Norlet.Controls
import Norlet.Screens

// The sign-in screen's links to the terms of use and the feedback form. The
// tablet's callouts point at them.
Row {
    id: links

    required property LoginViewLogic logic
    readonly property Item termsLink: termsLink
    readonly property Item feedbackLink: feedbackLink

    spacing: 10
    topPadding: 4

    ThemedText {
        id: termsLink
        objectName: "termsLink"
        text: qsTr("Terms of Use")
        font.pixelSize: Theme.fontSmall + 1
        color: termsArea.pressed ? Theme.primaryDark : Theme.primary
        Accessible.role: Accessible.Link
        Accessible.onPressAction: links.logic.terms_clickHandler()
        MouseArea {
            id: termsArea
            anchors.fill: parent
            anchors.margins: -8
            onPressed: links.logic.terms_clickHandler()
        }
    }
    Text {
        text: "\u00b7"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall + 1
        color: Theme.textSecondary
        textFormat: Text.PlainText
    }
    ThemedText {
        id: feedbackLink
        objectName: "feedbackLink"
        text: qsTr("Send Feedback")
        font.pixelSize: Theme.fontSmall + 1
        color: feedbackArea.pressed ? Theme.primaryDark : Theme.primary
        Accessible.role: Accessible.Link
        Accessible.onPressAction: links.logic.feedback_clickHandler()
        MouseArea {
            id: feedbackArea
            anchors.fill: parent
            anchors.margins: -8
            onPressed: links.logic.feedback_clickHandler()
        }
    }
}
