import QtQuick
import Norlet.Controls
import Norlet.Screens

// The body of the locations screens' "Options" dialog: account and sign-out.
Item {
    id: content
    signal accountClicked()
    signal logoutClicked()

    implicitWidth: 264
    implicitHeight: buttons.implicitHeight + 8

    Row {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        spacing: 16
        AlertButtonAccountSkin {
            id: accountButton
            width: Math.min(implicitWidth, (content.width - buttons.spacing) / 2)
            objectName: "accountButton"
            text: qsTr("Account")
            onClicked: content.accountClicked()
        }
        AlertButtonLogoutSkin {
            id: logoutButton
            width: Math.min(implicitWidth, (content.width - buttons.spacing) / 2)
            objectName: "logoutButton"
            text: qsTr("Sign Out")
            onClicked: content.logoutClicked()
        }
    }
}
