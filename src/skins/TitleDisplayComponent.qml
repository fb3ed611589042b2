import QtQuick
import Norlet.Controls

// The title text of the action bar: one line, cut with an ellipsis to the
// width it is given; it measures the full title whatever it shows.
Item {
    id: root
    objectName: "titleDisplay"

    property alias text: label.text
    readonly property string title: label.text
    readonly property bool isTruncated: label.truncated
    // The text's own height plus 1, which the bar gives as the part's height.
    readonly property real realTextHeight: Math.ceil(label.implicitHeight) + 1
    readonly property alias textItem: label
    property alias color: label.color
    property alias font: label.font

    implicitWidth: Math.ceil(label.implicitWidth)
    implicitHeight: Math.ceil(label.implicitHeight)
    baselineOffset: label.baselineOffset

    Accessible.role: Accessible.Heading
    Accessible.name: label.text

    Text {
        id: label
        objectName: "titleLabel"
        width: root.width
        height: root.height
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        wrapMode: Text.NoWrap
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.bold: true
        color: Theme.textOnPrimary
    }
}
