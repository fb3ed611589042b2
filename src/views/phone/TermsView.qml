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
        onCloseRequested: {
            const nav = view.StackView.view
            if (nav && !nav.busy && nav.currentItem === view)
                nav.pop()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }

    Flickable {
        id: termsText
        objectName: "termsText"
        anchors.top: actionBar.bottom
        anchors.bottom: parent.bottom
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

    ActionBar {
        id: actionBar
        title: qsTr("Terms of Use")
        navigationContent: [
            ActionBarButton {
                id: closeButton
                objectName: "closeButton"
                icon: "qrc:/com/norlet/images/x.svg"
                name: qsTr("Close")
                onClicked: logic.close_clickHandler()
            }
        ]
    }
}
