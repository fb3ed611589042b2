import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// The selection list of the account form (country, state or province, time
// zone), pushed with the kind as its data. A tap on another row stores it and
// goes back; the rules live in SignupViewSelectLogic.
Item {
    id: view
    objectName: "SignupViewSelect"

    property int kind: 0
    readonly property alias logic: logic

    ScreenActivity {
        id: activity
        screen: view
    }

    SignupViewSelectLogic {
        id: logic
        kind: view.kind
        screenActive: activity.active
        onScrollToSelected: Qt.callLater(view.showSelected)
        onCloseRequested: {
            const nav = view.StackView.view
            if (nav && !nav.busy && nav.currentItem === view)
                nav.pop()
        }
    }

    function showSelected() {
        if (logic.selectedIndex >= 0)
            selectList.positionViewAtIndex(logic.selectedIndex, ListView.Contain)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    ListView {
        id: selectList
        objectName: "selectList"
        anchors.top: actionBar.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 600)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: logic.rows
        currentIndex: logic.selectedIndex
        Accessible.role: Accessible.List
        Accessible.name: logic.title

        delegate: AbstractButton {
            id: rowButton
            required property int index
            required property string modelData
            readonly property bool selected: index === logic.selectedIndex
            width: selectList.width
            height: 48
            // No keyboard focus, so a screen reader's first action is Press.
            focusPolicy: Qt.NoFocus
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData
            Accessible.selected: selected
            Accessible.onPressAction: rowButton.clicked()
            onClicked: logic.selectList_changeHandler(index)

            background: Rectangle {
                color: rowButton.pressed ? Theme.primaryLight : Theme.surface
                Rectangle {
                    anchors.bottom: parent.bottom
                    x: 16
                    width: parent.width - 16
                    height: 1
                    color: Theme.divider
                }
            }
            contentItem: Item {
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.right: mark.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: rowButton.modelData
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.bold: rowButton.selected
                    color: rowButton.selected ? Theme.primary : Theme.textPrimary
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Image {
                    id: mark
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    visible: rowButton.selected
                    source: "qrc:/com/norlet/images/checkmark.svg"
                    sourceSize: Qt.size(16, 15)
                }
            }
        }
    }

    // The bar: the kind's title, and the back arrow in its navigation area.
    ActionBar {
        id: actionBar
        title: logic.title
        navigationContent: [
            ActionBarButton {
                id: backButton
                objectName: "backButton"
                icon: "qrc:/com/norlet/images/left.svg"
                name: qsTr("Back")
                onClicked: logic.close_clickHandler()
            }
        ]
    }
}
