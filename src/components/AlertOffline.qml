import QtQuick
import Norlet.Controls

// The offline overlay a screen keeps in its own layout, shown and hidden by the
// owner through `visible` (it never hides itself).
//   AlertOffline {
//       visible: false
//       onOfflineSignout: ...   // first button ("Sign Out")
//       onOfflineRetry: ...     // second button ("Retry")
//   }
// title, signoutText, retryText: captions (ours by default).
Item {
    id: root
    objectName: "alertOffline"

    property string title: qsTr("No connection")
    property string message: qsTr("Your thermostats cannot be reached right now.")
    property string signoutText: qsTr("Sign Out")
    property string retryText: qsTr("Retry")

    signal offlineSignout()
    signal offlineRetry()

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    z: 10

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // The screen below stays untouchable while the overlay shows.
    PressShield {}

    SoftShadow {
        anchors.fill: box
        radius: box.radius
        offsetY: 2
        spread: 5
        strength: 0.12
    }

    Rectangle {
        id: box
        objectName: "box"
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 340)
        height: column.implicitHeight + 48
        radius: 14
        color: Theme.surface

        Column {
            id: column
            x: 20
            y: 24
            width: parent.width - 40
            spacing: 12

            // A drawn warning mark: the overlay needs no picture of its own.
            Item {
                width: parent.width
                height: 44
                Rectangle {
                    anchors.centerIn: parent
                    width: 44; height: 44; radius: 22
                    color: Theme.primaryLight
                    Text {
                        anchors.centerIn: parent
                        text: "!"
                        font.family: Theme.fontFamily
                        font.pixelSize: 24
                        font.bold: true
                        color: Theme.primary
                    }
                }
            }

            ThemedText {
                id: dialogTitle
                objectName: "dialogTitle"
                width: parent.width
                text: root.title
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontTitle
                font.bold: true
                Accessible.role: Accessible.Heading
            }

            ThemedText {
                width: parent.width
                visible: text.length > 0
                text: root.message
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textSecondary
            }

            Item { width: 1; height: 4 }

            Row {
                width: parent.width
                spacing: 10
                // Retry is the way forward, so it gets the strong fill.
                AlertButtonLeftSkin {
                    objectName: "btns_two_btn_one"
                    fillColorTop: Theme.buttonPlainTop
                    fillColorBottom: Theme.buttonPlainBottom
                    labelColor: Theme.textPrimary
                    width: (parent.width - parent.spacing) / 2
                    text: root.signoutText
                    onClicked: root.offlineSignout()
                }
                AlertButtonRightSkin {
                    objectName: "btns_two_btn_two"
                    fillColorTop: Theme.buttonTop
                    fillColorBottom: Theme.primary
                    labelColor: Theme.textOnPrimary
                    width: (parent.width - parent.spacing) / 2
                    text: root.retryText
                    onClicked: root.offlineRetry()
                }
            }
        }
    }
}
