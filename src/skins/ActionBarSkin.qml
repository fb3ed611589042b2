import QtQuick
import Norlet.Controls

// Draws the action bar (chrome gradient with a light top line and a dark
// bottom line) and places its three areas and the title as
// ActionBarSkinLogic computes.
Item {
    id: skin
    objectName: "actionBarSkin"

    required property Item hostComponent
    readonly property alias titleDisplay: titleDisplay
    readonly property alias navigationGroup: navigationGroup
    readonly property alias titleGroup: titleGroup
    readonly property alias actionGroup: actionGroup
    readonly property alias logic: layout

    // The title's own side paddings, kept clear of the buttons.
    property real titleLayoutPaddingLeft: 8
    property real titleLayoutPaddingRight: 8
    property color chromeColor: Theme.chrome
    property real backgroundAlpha: Theme.chromeAlpha

    readonly property real paddingTop: layout.topPadding
    readonly property real paddingBottom: layout.bottomPadding

    implicitWidth: navigationGroup.implicitWidth + titleWidth() + actionGroup.implicitWidth
    implicitHeight: paddingTop + paddingBottom
        + Math.max(layout.contentGroupHeight, navigationGroup.implicitHeight,
                   actionGroup.implicitHeight, titleHeight())

    function titleWidth() {
        return hostComponent.titleContentShown ? titleGroup.implicitWidth
            : titleLayoutPaddingLeft + titleLayoutPaddingRight + titleDisplay.implicitWidth
    }
    function titleHeight() {
        return hostComponent.titleContentShown ? titleGroup.implicitHeight : titleDisplay.implicitHeight
    }

    ActionBarSkinLogic {
        id: layout
        width: skin.width
        height: skin.height
        paddingBottom: skin.paddingBottom
        underStatusBar: skin.hostComponent.underStatusBar
        titleLayoutLeft: skin.titleLayoutPaddingLeft
        titleLayoutRight: skin.titleLayoutPaddingRight
        titleCentered: skin.hostComponent.titleAlign === "center"
        navigationVisible: skin.hostComponent.navigationContent.length > 0
        actionVisible: skin.hostComponent.actionContent.length > 0
        titleContentVisible: skin.hostComponent.titleContentShown
        navigationWidth: navigationGroup.implicitWidth
        actionWidth: actionGroup.implicitWidth
        titleWidth: titleDisplay.implicitWidth
        titleHeight: titleDisplay.implicitHeight
        titleTextHeight: titleDisplay.realTextHeight
    }

    // ---- background
    Rectangle {
        id: background
        anchors.fill: parent
        radius: skin.hostComponent.radius
        readonly property var colors: layout.gradientColors(skin.chromeColor, skin.backgroundAlpha)
        gradient: Gradient {
            GradientStop { position: 0; color: background.colors[0] }
            GradientStop { position: layout.chromeSplit - 0.0001; color: background.colors[1] }
            GradientStop { position: layout.chromeSplit; color: background.colors[2] }
            GradientStop { position: 1; color: background.colors[3] }
        }
    }
    // Square lower corners under rounded upper ones: the lower part is flat.
    Rectangle {
        visible: background.radius > 0
        y: parent.height / 2
        width: parent.width
        height: parent.height - y
        color: background.colors[3]
    }
    Rectangle {
        objectName: "topLine"
        visible: background.radius === 0
        width: parent.width
        height: layout.borderWeight
        color: Theme.chromeHighlight
    }
    Rectangle {
        objectName: "bottomLine"
        y: parent.height - height
        width: parent.width
        height: layout.borderWeight
        color: Theme.chromeShade
    }

    // ---- parts, stacked in this order
    Row {
        id: navigationGroup
        objectName: "navigationGroup"
        visible: layout.navigationVisible
        x: layout.navigationRect.x
        y: layout.navigationRect.y
        height: layout.navigationRect.height
        children: skin.hostComponent.navigationContent
    }
    Item {
        id: titleGroup
        objectName: "titleGroup"
        visible: layout.titleGroupShown
        x: layout.titleGroupRect.x
        y: layout.titleGroupRect.y
        width: layout.titleGroupRect.width
        height: layout.titleGroupRect.height
        implicitWidth: titleGroupContent.childrenRect.width + 2 * layout.titleGroupHorizontalPadding
        implicitHeight: titleGroupContent.childrenRect.height
        Item {
            id: titleGroupContent
            x: layout.titleGroupHorizontalPadding
            width: Math.max(0, parent.width - 2 * layout.titleGroupHorizontalPadding)
            height: childrenRect.height
            anchors.verticalCenter: parent.verticalCenter
            children: skin.hostComponent.titleContent
        }
    }
    Row {
        id: actionGroup
        objectName: "actionGroup"
        visible: layout.actionVisible
        x: layout.actionRect.x
        y: layout.actionRect.y
        height: layout.actionRect.height
        layoutDirection: Qt.LeftToRight
        children: skin.hostComponent.actionContent
    }
    TitleDisplayComponent {
        id: titleDisplay
        visible: layout.titleDisplayShown
        x: layout.titleDisplayRect.x
        y: layout.titleDisplayRect.y
        width: layout.titleDisplayRect.width
        height: layout.titleDisplayRect.height
        text: skin.hostComponent.title
    }
}
