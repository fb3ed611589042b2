import QtQuick

// The scroller of a form: it keeps the input that takes the focus in view,
// whether Enter, Tab or a tap moved the focus there and whether or not a soft
// keyboard narrowed the view, with `focusMargin` of room around it.
//   FocusScroller { anchors.fill: parent; contentHeight: form.height; Column { id: form } }
Flickable {
    id: scroller
    objectName: "scroller"
    contentWidth: width
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    property real focusMargin: 12

    function holds(item) {
        for (let i = item; i; i = i.parent) {
            if (i === scroller.contentItem)
                return true
        }
        return false
    }
    function showFocused() {
        const item = scroller.Window.activeFocusItem
        if (!item || !holds(item))
            return
        const top = scroller.contentItem.mapFromItem(item, 0, 0).y
        const bottom = top + item.height
        const last = Math.max(0, scroller.contentHeight - scroller.height)
        if (bottom + focusMargin > scroller.contentY + scroller.height)
            scroller.contentY = Math.min(bottom + focusMargin - scroller.height, last)
        else if (top - focusMargin < scroller.contentY)
            scroller.contentY = Math.max(0, top - focusMargin)
    }

    // After the layout settles: an input shown for editing has its place then.
    onHeightChanged: Qt.callLater(scroller.showFocused)
    Connections {
        target: scroller.Window
        function onActiveFocusItemChanged() { Qt.callLater(scroller.showFocused) }
    }
}
