import QtQuick
import Norlet.Controls

// The horizontal swipe pager: one full-width page at a time out of a list.
//
//   HScrollPanel {
//       itemRenderer: Component { LocationPage { } }   // a page; gets modelData and index
//       dataProvider: listOfRecords                     // a script list; the same object again does nothing
//       useVirtualLayout: true                          // pages out of view are not drawn
//       onChange: Locations.selectedIndex = selectedIndex   // at the end of every drag
//   }
//   selectedIndex (read; write places the page at once; -1 until the first selection)
//   setSelectedIndex(i)   moves to page i in 250 ms
//   selectedItem          the page shown, or null
//   interacting           a drag is in progress
//
// Every page is as wide and as high as the pager. The page's own buttons keep
// their presses; a sideways drag takes the pointer from them.
SwipeFilter {
    id: root
    objectName: "hScrollPanel"

    property alias dataProvider: rules.dataProvider
    property alias selectedIndex: rules.selectedIndex
    property Component itemRenderer
    property bool useVirtualLayout: false
    readonly property Item selectedItem: {
        pages.version // pages made, dropped or reordered
        const i = rules.selectedIndex
        return i >= 0 && i < pages.count ? pages.itemAt(i) : null
    }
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

    Item {
        id: strip
        objectName: "strip"
        x: rules.stripX
        width: rules.stripWidth
        height: root.height

        Repeater {
            id: pages
            model: rules.dataProvider
            delegate: root.itemRenderer
            property int version: 0
            onItemRemoved: place()
            onItemAdded: (index, item) => {
                item.y = 0
                item.width = Qt.binding(() => root.width)
                item.height = Qt.binding(() => root.height)
                place()
            }

            // The count is announced only after a change's pages exist.
            onCountChanged: place()

            // A page inserted, removed or moved in the middle moves the pages after it.
            function place() {
                version++ // pages made, dropped or reordered
                for (let i = 0; i < count; ++i) {
                    if (itemAt(i))
                        placeAt(itemAt(i), i)
                }
            }
            function placeAt(item, i) {
                item.x = Qt.binding(() => i * root.width)
                // Pages out of view cost nothing to draw.
                item.visible = Qt.binding(() => !root.useVirtualLayout
                                          || Math.abs(i * root.width + rules.stripX) < root.width)
            }
        }

        // A move changes no count and adds no page; the pages are reordered
        // once the model's other listeners have seen it.
        Connections {
            target: rules.dataProvider
            ignoreUnknownSignals: true
            function onRowsMoved() { Qt.callLater(pages.place) }
        }
    }
}
