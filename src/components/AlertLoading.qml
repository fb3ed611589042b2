import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Norlet.Controls

// The modal busy pop-up.
//   AlertLoading { message: qsTr("Processing") }   // default "Loading"; follows changes while open
//   open(), close() (closing a closed one does nothing), opened
// Owners close it; it never closes on its own. While it shows, Back does
// nothing, so the screen waiting below is never navigated away.
Popup {
    id: root
    objectName: "alertLoading"

    property string message: qsTr("Loading")

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 300
    height: parent ? parent.height : 400
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    background: Item {}

    T.Overlay.modal: Rectangle { color: Theme.busyScrim }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 }
    }

    onAboutToShow: backSwallower.open()
    onAboutToHide: backSwallower.close()

    // A dialog without buttons keeps consuming Back while open; its cancel is ignored.
    AlertLogic { id: backSwallower }

    contentItem: BackKeyScope {
        Accessible.role: Accessible.Dialog
        Accessible.name: root.message

        PressShield {}

        Rectangle {
            id: hud
            objectName: "box"
            anchors.centerIn: parent
            width: Math.max(128, messageLabel.implicitWidth + 40)
            height: 124
            radius: 16
            color: Theme.busyPanel

            Spinner {
                id: spinner
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                running: root.visible
            }

            ThemedText {
                id: messageLabel
                objectName: "messageLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: spinner.bottom
                anchors.topMargin: 16
                text: root.message
                font.bold: true
                color: Theme.textOnPrimary
            }
        }
    }
}
