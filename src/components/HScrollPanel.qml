import QtQuick
import Norlet.Controls

// The horizontal swipe pager: one full-width page at a time out of a list.
//
//   HScrollPanel {
//       itemRenderer: Component { LocationPage { } }   // a page; gets modelData and index
//       dataProvider: listOfRecords                     // a script list; the same object again does nothing
//       useVirtualLayout: true                          // pages out of reach are not kept
//       pagesAhead: 2                                   // pages made before the list has rows
//       onChange: Locations.selectedIndex = selectedIndex   // at the end of every drag
//   }
//   selectedIndex (read; write places the page at once; -1 until the first selection)
//   setSelectedIndex(i)   moves to page i in 250 ms
//   selectedItem          the page shown, or null while it is not made
//   interacting           a drag is in progress
//
// Every page is as wide and as high as the pager. Only the pages in view and
// one swipe away are made (see HScrollPanelPages). The page's own buttons keep
// their presses; a sideways drag takes the pointer from them.
SwipeFilter {
    id: root
    objectName: "hScrollPanel"

    property alias dataProvider: rules.dataProvider
    property alias selectedIndex: rules.selectedIndex
    property Component itemRenderer
    property bool useVirtualLayout: false
    property alias pagesAhead: strip.pagesAhead
    readonly property alias selectedItem: strip.selectedItem
    readonly property alias interacting: rules.interacting

    signal change()

    function setSelectedIndex(index) { rules.setSelectedIndex(index) }

    clip: true
    logic: rules

    HScrollPanelLogic {
        id: rules
        width: root.width
        height: root.height
        onChange: root.change()
    }

    HScrollPanelPages {
        id: strip
        objectName: "strip"
        x: rules.stripX
        width: rules.stripWidth
        height: root.height
        pageWidth: root.width
        pageHeight: root.height
        model: rules.dataProvider
        delegate: root.itemRenderer
        selectedIndex: rules.selectedIndex
        virtualLayout: root.useVirtualLayout
    }
}
