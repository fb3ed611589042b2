import QtQuick
import QtQuick.Controls
import Norlet.Controls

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

    Flickable {
        id: termsText
        objectName: "termsText"
        anchors.top: actionBar.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        contentWidth: width
        contentHeight: termsLabel.height + 2 * Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        // Our own packaged document, so its markup is trusted.
        Text {
            id: termsLabel
            objectName: "termsLabel"
            x: Theme.margin
            y: Theme.margin
            width: termsText.width - 2 * Theme.margin
            text: logic.text
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody - 1
            lineHeight: 1.15
            color: Theme.textPrimary
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Terms of Use")
        }
    }

    // The callout's frame is rounded; the bar follows its top corners.
    ActionBar {
        id: actionBar
        radius: 12
        underStatusBar: false
        title: qsTr("Terms of Use")
    }
}
