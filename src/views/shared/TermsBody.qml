import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The terms of use of both families: our own packaged document under a bar.
// The family's screen gives the logic, the frame's rounding and the bar's
// buttons.
ScreenBody {
    id: body
    objectName: "termsBody"

    required property TermsViewLogic logic
    // 0 on a screen of its own; the callout's rounding when inside one.
    property real radius: 0
    property real bottomInset: 0
    property alias navigationContent: actionBar.navigationContent
    // False inside a callout: no status bar sits above it.
    property alias underStatusBar: actionBar.underStatusBar

    Flickable {
        id: termsText
        objectName: "termsText"
        anchors.top: actionBar.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: body.bottomInset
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
            text: body.logic.text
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

    ActionBar {
        id: actionBar
        title: qsTr("Terms of Use")
        radius: body.radius
    }
}
