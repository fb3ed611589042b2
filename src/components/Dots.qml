import QtQuick
import QtQuick.Window
import Norlet.Controls

// Page dots beside a pager.
//   Dots { count: pageCount; current: selectedIndex }
//   dotColor, dotSize (8): read when the row is next rebuilt (count or current set)
// A fractional count rounds up; an unset or negative count shows none; an
// unset or out-of-range current leaves every dot dim.
Item {
    id: root
    objectName: "dots"

    property var count
    property var current
    property color dotColor: Theme.shadow
    property int dotSize: 8

    // The look of the row as last rebuilt.
    property int shownCount: 0
    property color shownColor: dotColor
    property int shownSize: dotSize

    implicitWidth: row.implicitWidth
    implicitHeight: shownSize
    // The dot at `current`, or -1 when none is highlighted.
    readonly property int shownCurrent: Number.isInteger(current) && current >= 0 && current < shownCount ? current : -1

    Accessible.role: Accessible.Indicator
    Accessible.name: shownCount === 0 ? ""
                     : shownCurrent < 0 ? qsTr("%1 pages").arg(shownCount)
                     : qsTr("Page %1 of %2").arg(shownCurrent + 1).arg(shownCount)

    onCountChanged: rebuild()
    onCurrentChanged: rebuild()
    Component.onCompleted: rebuild()

    function rebuild() {
        const n = Number(root.count)
        shownCount = isFinite(n) && n > 0 ? Math.ceil(n) : 0
        shownColor = dotColor
        shownSize = dotSize
    }

    // A row longer than its owner runs off the display: only the dots inside
    // the owner's width are made, so a thousand pages cost what thirty do.
    // The dots on screen take slots of a fixed count, so a row that moves
    // (or settles into its place as the screen is laid out) moves the slots
    // rather than making its dots again; a slot past the last dot is empty.
    // The count follows the owner's width, not the number of pages: a screen
    // made while the sign-in call is out, with no pages yet, has its slots
    // made then, and the answer only fills them.
    readonly property int spacing: 6
    readonly property real step: shownSize + spacing

    DotRow {
        id: row
        anchors.centerIn: parent
        implicitWidth: root.shownCount > 0 ? root.shownCount * root.step - root.spacing : 0
        width: implicitWidth
        height: root.shownSize
        count: root.shownCount
        current: root.shownCurrent
        dotSize: root.shownSize
        spacing: root.spacing
        bounded: root.parent !== null
        // Before the first layout the owner may have no width yet; the window has.
        reach: root.parent && root.parent.width > 0 ? root.parent.width : root.Window.width
        rowLeft: root.x + x
        delegate: Component {
            Rectangle {
                height: root.shownSize
                radius: root.shownSize / 2
                color: root.shownColor
            }
        }
    }
}
