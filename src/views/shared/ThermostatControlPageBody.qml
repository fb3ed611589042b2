import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls
import Norlet.Screens

// One thermostat of the control screen's pager, for both layouts: the
// indoor temperature and state on the left, the set points with the warmer
// and cooler buttons on the right, and one bar under them (mode, away,
// program on or the commercial buttons). ThermostatControlPageLogic decides
// what shows; the page's buttons only forward to it. The parts a
// thermostat may never show (the offline text, the off panel, the steps and
// each of the four bars) are made the first time they show, then kept.
//
//   ThermostatControlPageBody { pages: model; index: i }
Item {
    id: page
    objectName: "ThermostatControlPage"

    property ThermostatPagesModel pages
    property int index: -1
    // Room kept free around the page's content (the tablet's panel edge).
    property real inset: 0
    readonly property alias logic: logic
    readonly property real contentWidth: Math.min(width - 2 * inset, 380)

    ThermostatControlPageLogic {
        id: logic
        pages: page.pages
        index: page.index
    }
    Component.onDestruction: logic.removed()

    // ---- offline: the name and "OFFLINE"
    LazyPart {
        anchors.fill: parent
        wanted: logic.status.offline
        sourceComponent: Item {
            Text {
                id: equipmentOfflineLabel
                objectName: "equipmentOfflineLabel"
                visible: logic.status.offline
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                horizontalAlignment: Text.AlignHCenter
                text: logic.status.offlineText
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                lineHeight: 1.15
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                font.bold: true
                color: Theme.offline
                Accessible.name: logic.status.name + " " + qsTr("offline")
            }
        }
    }

    Item {
        id: content
        objectName: "pageContent"
        x: (page.width - width) / 2
        y: page.inset
        width: page.contentWidth
        height: page.height - 2 * page.inset

        // ---- online display
        Item {
            id: equipmentGroup
            objectName: "equipmentGroup"
            visible: !logic.status.offline
            width: parent.width
            height: parent.height - barArea.height

            // Indoor temperature, state and mode line, left half.
            Item {
                id: readings
                x: Theme.margin
                width: parent.width / 2 - x
                height: parent.height
                Text {
                    id: indoorTempLabel
                    objectName: "indoorTempLabel"
                    y: logic.readings.tempTop
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: logic.readings.tempText
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: logic.readings.tempFontSize
                    font.bold: true
                    color: Theme.textPrimary
                    Accessible.name: qsTr("Indoor temperature %1").arg(text)
                }
                ThemedText {
                    id: equipmentStateLabel
                    objectName: "equipmentStateLabel"
                    y: logic.readings.stateTop
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: logic.readings.stateText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                    color: logic.readings.state === 1 ? Theme.heating
                           : logic.readings.state === 2 ? Theme.cooling
                           : logic.readings.state === 3 ? Theme.waiting
                           : logic.readings.state === 4 ? Theme.error : Theme.textSecondary
                }
                ThemedText {
                    id: equipmentModeLabel
                    objectName: "equipmentModeLabel"
                    visible: text.length > 0
                    anchors.top: equipmentStateLabel.bottom
                    anchors.topMargin: 4
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: logic.readings.modeLine
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textSecondary
                }
            }

            // Set points beside the warmer and cooler buttons, right half.
            Item {
                id: setPoints
                readonly property real buttonWidth: 64
                readonly property real buttonHeight: 44
                // The warmer and cooler buttons one above the other; the off
                // panel takes their place at their height.
                readonly property real stepsHeight: 2 * buttonHeight + 8
                x: parent.width / 2
                width: parent.width / 2 - Theme.margin
                height: parent.height

                Item {
                    id: setPointArea
                    width: parent.width - setPoints.buttonWidth - 8
                    height: parent.height

                    SetPoint {
                        id: coolSPGroup
                        objectName: "coolSPGroup"
                        visible: logic.setPoints.coolVisible
                        y: logic.setPoints.bothSetPoints ? 7 : (parent.height - height) / 2
                        text: logic.setPoints.coolText
                        fontSize: logic.setPoints.coolFontSize
                        caption: qsTr("Cool to")
                        tint: Theme.cooling
                    }
                    SetPoint {
                        id: heatSPGroup
                        objectName: "heatSPGroup"
                        visible: logic.setPoints.heatVisible
                        y: logic.setPoints.bothSetPoints ? parent.height - height - 7 : (parent.height - height) / 2
                        text: logic.setPoints.heatText
                        fontSize: logic.setPoints.heatFontSize
                        caption: qsTr("Heat to")
                        tint: Theme.heating
                    }
                }

                LazyPart {
                    anchors.fill: parent
                    wanted: logic.setPoints.buttonsVisible
                    sourceComponent: Item {
                        Column {
                            id: tempControlGroup
                            objectName: "tempControlGroup"
                            visible: logic.setPoints.buttonsVisible
                            // Steps that would do nothing look it.
                            opacity: logic.setPoints.stepsEnabled ? 1 : 0.45
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            ButtonWarmerSkin {
                                id: warmerButton
                                objectName: "warmerButton"
                                width: setPoints.buttonWidth
                                height: setPoints.buttonHeight
                                onPressed: logic.stepPressed("warmer")
                                onPressedChanged: if (!pressed) logic.stepReleased()
                                onCanceled: logic.stepReleased()
                                onClicked: logic.stepClicked("warmer")
                            }
                            ButtonCoolerSkin {
                                id: coolerButton
                                objectName: "coolerButton"
                                width: setPoints.buttonWidth
                                height: setPoints.buttonHeight
                                onPressed: logic.stepPressed("cooler")
                                onPressedChanged: if (!pressed) logic.stepReleased()
                                onCanceled: logic.stepReleased()
                                onClicked: logic.stepClicked("cooler")
                            }
                        }
                    }
                }

                LazyPart {
                    anchors.fill: parent
                    wanted: logic.setPoints.offPanelVisible
                    sourceComponent: Item {
                        Rectangle {
                            id: tempControlGroupOff
                            objectName: "tempControlGroupOff"
                            visible: logic.setPoints.offPanelVisible
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: setPoints.buttonWidth + setPointArea.width
                            height: setPoints.stepsHeight
                            radius: Theme.radius
                            color: Theme.surface
                            border.color: Theme.divider
                            Column {
                                anchors.centerIn: parent
                                spacing: 2
                                ThemedText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: qsTr("System Off")
                                    font.bold: true
                                    color: Theme.textSecondary
                                }
                                Text {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: qsTr("Pick a mode to run it")
                                    textFormat: Text.PlainText
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontSmall
                                    color: Theme.textDisabled
                                }
                            }
                        }
                    }
                }
            }
        }

        // ---- the bar under the display
        Item {
            id: barArea
            y: parent.height - height
            width: parent.width
            height: 52

            LazyPart {
                anchors.fill: parent
                wanted: logic.bars.modeBarVisible
                sourceComponent: Item {
                    ModeBar {
                        id: modeBar
                        objectName: "modeBar"
                        visible: logic.bars.modeBarVisible
                        anchors.centerIn: parent
                        width: Math.min(285, parent.width - 2 * Theme.margin)
                        dataProvider: logic.modeBar.modeList
                        // The bar shows what the thermostat's record says, never a pick
                        // of its own: the page selects the entry after each redraw.
                        Component.onCompleted: selectedIndex = logic.modeBar.modeSelectedIndex
                        onChanging: (event) => {
                            event.preventDefault()
                            logic.mode_changingHandler(event.newIndex)
                        }
                        Connections {
                            target: logic
                            function onShowMode(i) { if (modeBar.selectedIndex !== i) modeBar.selectedIndex = i }
                        }
                    }
                }
            }
            LazyPart {
                anchors.fill: parent
                wanted: logic.bars.awayBarVisible
                sourceComponent: Item {
                    BarPanel {
                        id: awayBar
                        objectName: "awayBar"
                        visible: logic.bars.awayBarVisible
                        label: qsTr("Away")
                        badge: "AWAY"
                        BarButton {
                            id: awayButton
                            objectName: "awayButton"
                            caption: qsTr("I'm Home")
                            onClicked: logic.awayButtonClicked(awayButton)
                        }
                    }
                }
            }
            LazyPart {
                anchors.fill: parent
                wanted: logic.bars.programBarVisible
                sourceComponent: Item {
                    BarPanel {
                        id: programOffBar
                        objectName: "programOffBar"
                        visible: logic.bars.programBarVisible
                        label: qsTr("Program")
                        badge: "ON"
                        BarButton {
                            id: programButton
                            objectName: "programButton"
                            caption: qsTr("Program Off")
                            onClicked: logic.programButtonClicked(programButton)
                        }
                    }
                }
            }
            LazyPart {
                anchors.fill: parent
                wanted: logic.bars.commercialBarVisible
                sourceComponent: Item {
                    Row {
                        id: commercialBar
                        objectName: "commercialBar"
                        visible: logic.bars.commercialBarVisible
                        anchors.centerIn: parent
                        spacing: Theme.spacing
                        BarButton {
                            id: overrideButton
                            objectName: "overrideButton"
                            width: (barArea.width - 2 * Theme.margin - Theme.spacing) / 2
                            caption: qsTr("Override")
                            enabled: logic.overrideBar.overrideEnabled
                            onClicked: logic.overrideButtonClicked(overrideButton)
                        }
                        BarButton {
                            id: modeButton
                            objectName: "modeButton"
                            width: overrideButton.width
                            caption: qsTr("Mode")
                            enabled: logic.overrideBar.modeButtonEnabled
                            onClicked: logic.modeButtonClicked(modeButton)
                        }
                    }
                }
            }
        }
    }

    // ---- parts

    component SetPoint: Column {
        property alias text: valueLabel.text
        property int fontSize: 24
        property alias caption: captionLabel.text
        property color tint: Theme.textPrimary
        width: parent.width
        Text {
            id: captionLabel
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            color: Theme.textSecondary
        }
        Text {
            id: valueLabel
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: parent.fontSize
            font.bold: true
            color: parent.tint
            Accessible.name: captionLabel.text + " " + text
        }
    }

    component BarPanel: Rectangle {
        id: panel
        property string label
        property string badge
        default property alias button: buttonHolder.data
        anchors.centerIn: parent
        width: Math.min(285, parent.width - 2 * Theme.margin)
        height: 40
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.divider
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            ThemedText {
                anchors.verticalCenter: parent.verticalCenter
                text: panel.label
                font.bold: true
            }
            BadgeGreen {
                anchors.verticalCenter: parent.verticalCenter
                label: panel.badge
            }
        }
        Item {
            id: buttonHolder
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: childrenRect.width
            height: parent.height - 8
        }
    }

    component BarButton: AbstractButton {
        id: barButton
        property string caption
        height: 32
        width: Math.max(96, captionText.implicitWidth + 24)
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        Accessible.role: Accessible.Button
        Accessible.name: caption
        Accessible.onPressAction: if (barButton.enabled) barButton.clicked()
        background: Rectangle {
            radius: height / 2
            color: !barButton.enabled ? Theme.divider : barButton.down ? Theme.primaryDark : Theme.primary
        }
        contentItem: Text {
            id: captionText
            text: barButton.caption
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall + 1
            font.bold: true
            color: barButton.enabled ? Theme.textOnPrimary : Theme.textDisabled
        }
    }
}
