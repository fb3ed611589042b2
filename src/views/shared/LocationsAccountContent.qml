import QtQuick
import Norlet.Controls
import Norlet.Screens

// The body of the locations screens' "Account" dialog: who is signed in and
// what the account holds.
Flickable {
    id: content
    // personname, username, copyright, version, alertCount, equipmentCount, locationCount
    property var account: ({})

    implicitWidth: 264
    implicitHeight: Math.min(column.implicitHeight, 260)
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    component Line: Column {
        property string caption
        property string value
        width: column.width
        spacing: 1
        ThemedText {
            width: parent.width
            text: parent.caption
            font.pixelSize: 11
            font.bold: true
            font.letterSpacing: 0.5
            color: Theme.textSecondary
        }
        Text {
            width: parent.width
            text: parent.value
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            color: Theme.textPrimary
            Accessible.name: parent.caption + " " + text
        }
    }

    Column {
        id: column
        width: content.width
        spacing: 10
        Line {
            caption: qsTr("NAME")
            value: content.account.personname || "--"
        }
        Line {
            caption: qsTr("E-MAIL")
            value: content.account.username || "--"
        }
        Line {
            readonly property int thermostats: content.account.equipmentCount || 0
            readonly property int locations: content.account.locationCount || 0
            readonly property int alerts: content.account.alertCount || 0
            caption: qsTr("THERMOSTATS")
            value: (locations === 1 ? qsTr("%1 in 1 location").arg(thermostats)
                                    : qsTr("%1 in %2 locations").arg(thermostats).arg(locations))
                   + ", " + (alerts === 1 ? qsTr("1 alert") : qsTr("%1 alerts").arg(alerts))
        }
        Line {
            caption: qsTr("VERSION")
            value: (content.account.version || "") + "\n" + (content.account.copyright || "")
        }
    }
}
