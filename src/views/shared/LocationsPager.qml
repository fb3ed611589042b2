import QtQuick
import Norlet.Controls
import Norlet.Screens

// The locations screens' pager: one page per location on the brand
// gradient, the arrows at its sides and the dots. The family gives the page,
// the arrows' skins and where the arrows and dots sit.
Rectangle {
    id: pager
    objectName: "pagerArea"

    required property LocationsViewLogic logic
    // The family's page; made with its index in the pager.
    property Component page
    // Height of the pages (the strip may run on below them).
    property real pageHeight: height
    property bool virtualLayout: false
    property Component leftSkin
    property Component rightSkin
    // Gap between the arrows and the sides.
    property real navInset: 0
    // Top of the arrows; by default each is centred on the strip.
    property real navTop: NaN
    property real dotsTop: height - 12

    function moveTo(index) { scroller.setSelectedIndex(index) }

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.primary }
        GradientStop { position: 1; color: Theme.primaryDark }
    }

    HScrollPanel {
        id: scroller
        objectName: "scroller"
        width: parent.width
        height: pager.pageHeight
        dataProvider: pager.logic.pages
        useVirtualLayout: pager.virtualLayout
        // Made with the screen, which sign-in makes while its call is out:
        // the answer then only fills the first page and its neighbour.
        pagesAhead: 2
        itemRenderer: pager.page
        onChange: pager.logic.pagerChanged(selectedIndex)
        Connections {
            target: pager.logic.pages
            function onCountChanged() { scroller.logic.setPageCount(pager.logic.pages.count) }
        }
    }

    LocationsNavButton {
        id: leftNav
        objectName: "leftNav"
        x: pager.navInset
        y: isNaN(pager.navTop) ? (pager.height - height) / 2 : pager.navTop
        visible: pager.logic.pager.leftNavVisible
        skin: pager.leftSkin
        name: qsTr("Previous location")
        onClicked: pager.logic.leftNavClicked()
    }
    LocationsNavButton {
        id: rightNav
        objectName: "rightNav"
        x: parent.width - width - pager.navInset
        y: isNaN(pager.navTop) ? (pager.height - height) / 2 : pager.navTop
        visible: pager.logic.pager.rightNavVisible
        skin: pager.rightSkin
        name: qsTr("Next location")
        onClicked: pager.logic.rightNavClicked()
    }

    PagerDots {
        id: dots
        part: pager.logic.pager
        y: pager.dotsTop
        dotColor: Theme.textOnPrimary
        dotSize: 6
    }
}
