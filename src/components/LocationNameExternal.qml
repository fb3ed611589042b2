import QtQuick
import Norlet.Controls

// The two-line name of a shared location.
//   LocationNameExternal { title: location.name; subTitle: "Owner: " + location.owner; color: Theme.textOnPrimary }
// Both lines are plain text from the service.
Item {
    id: root
    objectName: "locationNameExternal"

    property string title
    property string subTitle
    property color color: Theme.textOnPrimary

    width: parent ? parent.width : implicitWidth
    implicitWidth: Math.max(titleLabel.implicitWidth, subTitleLabel.implicitWidth)
    implicitHeight: titleLabel.height + subTitleLabel.height
    Accessible.role: Accessible.StaticText
    Accessible.name: title + ", " + subTitle

    Text {
        id: titleLabel
        objectName: "title"
        width: parent.width
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.bold: true
        color: root.color
    }
    Text {
        id: subTitleLabel
        objectName: "subTitle"
        anchors.top: titleLabel.bottom
        width: parent.width
        text: root.subTitle
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        color: root.color
        opacity: 0.85
    }
}
