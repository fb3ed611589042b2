import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Norlet.Controls

// A modal panel that points at the control it came from and holds a
// navigator, a list or any content.
//
//   Callout {
//       anchorItem: termsLink            // sits above it, below when there is no room
//       panelWidth: 560; panelHeight: 520
//       navigator: innerStack            // optional: Back pops it while it can go back
//       onCloseClicked: ...              // the close control (showClose, on by default)
//       onPressedOutside: ...            // a press anywhere outside the panel
//       onBackPressed: ...               // Back, once the navigator (if any) is at its first screen
//       TermsView { anchors.fill: parent }   // the body fills the panel
//   }
//   open(), close(), opened (from Popup); panel: the visible panel
//
// Owners close it; it never closes on its own. While open it covers the whole
// window, so a press outside the panel is reported and reaches nothing under
// it, and a press on the panel stays on the panel.
Popup {
    id: root
    objectName: "callout"

    property Item anchorItem
    property real panelWidth: 320
    property real panelHeight: 240
    property Item navigator
    property bool showClose: true
    // The arrow grows out of the panel's bottom edge (callout above its
    // anchor) or its top edge (below it): match what the body shows there.
    property color arrowColor: Theme.surface
    property color topArrowColor: Theme.primary
    default property alias body: holder.data
    readonly property Item panel: panel
    readonly property alias listening: logic.listening

    signal closeClicked()
    signal pressedOutside()
    signal backPressed()

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 300
    height: parent ? parent.height : 400
    padding: 0
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.NoAutoClose
    background: Item {}
    T.Overlay.modal: Rectangle { color: Theme.scrimLight }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 140 }
        NumberAnimation { target: panel; property: "scale"; from: 0.96; to: 1; duration: 140; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 }
    }

    // Placed at every opening, and again when the window changes size or the
    // anchor changes while open.
    function place() {
        if (!anchorItem || !parent)
            return
        const a = anchorItem.mapToItem(parent, 0, 0, anchorItem.width, anchorItem.height)
        logic.place(a, Qt.size(panelWidth, panelHeight), Qt.size(width, height))
    }
    onAboutToShow: {
        place()
        logic.open()
    }
    onAboutToHide: logic.close()
    onWidthChanged: if (opened) place()
    onHeightChanged: if (opened) place()
    // An owner may hand over the anchor just after asking to open (its
    // binding updates after the handler that opens): placed again then.
    onAnchorItemChanged: if (visible) place()

    CalloutLogic {
        id: logic
        navigatorDepth: root.navigator && root.navigator.depth !== undefined ? root.navigator.depth : 0
        onNavigateBack: root.navigator.pop()
        onBackPressed: root.backPressed()
    }

    contentItem: BackKeyScope {
        // Everything outside the panel: a press there is reported and stops here.
        PressShield {
            objectName: "calloutOutside"
            onPressed: root.pressedOutside()
        }

        Item {
            id: panel
            objectName: "calloutPanel"
            x: logic.panelPosition.x
            y: logic.panelPosition.y
            width: root.panelWidth
            height: root.panelHeight
            Accessible.role: Accessible.Dialog

            SoftShadow {
                anchors.fill: frame
                radius: frame.radius
                spread: 8
                strength: 0.12
                offsetY: 4
            }
            Rectangle {
                objectName: "calloutArrow"
                width: 18
                height: 18
                rotation: 45
                color: logic.above ? root.arrowColor : root.topArrowColor
                x: logic.arrowX - width / 2
                y: logic.above ? parent.height - height / 2 - 1 : -height / 2 + 1
            }
            Rectangle {
                id: frame
                anchors.fill: parent
                radius: 12
                color: Theme.surface
            }
            PressShield {}

            Item {
                id: holder
                anchors.fill: parent
            }
            AbstractButton {
                id: closeButton
                objectName: "calloutClose"
                visible: root.showClose
                anchors.top: parent.top
                anchors.right: parent.right
                width: Theme.actionBarHeight
                height: Theme.actionBarHeight
                z: 10
                Accessible.name: qsTr("Close")
                Accessible.onPressAction: closeButton.clicked()
                onClicked: root.closeClicked()
                contentItem: Item {
                    Image {
                        id: closeIcon
                        anchors.centerIn: parent
                        source: "qrc:/com/norlet/images/x.svg"
                        sourceSize: Qt.size(22, 22)
                        opacity: closeButton.pressed ? 0.6 : 1
                    }
                }
            }
        }
    }
}
