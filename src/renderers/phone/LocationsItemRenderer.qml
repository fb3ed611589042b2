import QtQuick
import Norlet.Controls

// The row of one thermostat: equipment picture with the red alert badge on
// its corner, the bold name, the state line, the indoor temperature and a
// chevron. The uses set sizes and colours only (LocationsItemRendererPhone,
// LocationsItemRendererTablet). The texts come from EquipmentListModel.
Item {
    id: root

    property string iconSource
    property string label
    property string message
    property string temperature
    property int alertCount: 0

    property bool selected: false
    property int iconSize: 60
    property int marginLeft: 10
    property int marginRight: 5
    property int marginTop: 0
    property int marginBottom: 5
    property int gap: 10
    property int verticalGap: 3
    property real verticalAlign: 0.5
    property color backgroundColor: Theme.surface
    property color pressedColor: Theme.rowPressed
    property color selectedColor: Theme.rowPressed
    property color selectedTextColor: Theme.textOnPrimary

    readonly property bool pressed: tap.pressed
    readonly property bool highlighted: pressed || selected
    // white text on the strong blue, dark text on the light tablet mark
    readonly property bool onDark: highlighted && (pressed ? pressedColor : selectedColor).hslLightness < 0.7
    readonly property color textColor: onDark ? selectedTextColor : Theme.textPrimary
    signal clicked()

    // Laid out from the row's width; 20 taller than its contents need. The
    // temperature's own width comes off the text too, so a long name wraps
    // before it runs under the reading.
    readonly property real innerHeight: height - marginTop - marginBottom
    readonly property real textWidth: Math.max(0, width - marginLeft - marginRight - iconSize - chevron.width
                                                  - 3 * gap - temperatureDisplay.width)
    readonly property real blockHeight: labelDisplay.height + messageDisplay.height
                                        + (label.length > 0 && message.length > 0 ? verticalGap : 0)
    implicitHeight: Math.max(iconSize, blockHeight) + marginTop + marginBottom + 20

    Accessible.role: Accessible.ListItem
    Accessible.name: label + ", " + message + (temperature.length ? ", " + temperature : "")
    Accessible.onPressAction: root.clicked()

    Rectangle {
        anchors.fill: parent
        color: root.pressed ? root.pressedColor : root.selected ? root.selectedColor : root.backgroundColor
    }

    Item {
        id: iconDisplay
        x: root.marginLeft
        y: Math.round(root.verticalAlign * (root.innerHeight - height)) + root.marginTop
        width: root.iconSize
        height: root.iconSize
        Image {
            objectName: "pictureDisplay"
            anchors.fill: parent
            source: root.iconSource
            sourceSize: Qt.size(root.iconSize * 2, root.iconSize * 2)
            fillMode: Image.PreserveAspectFit
            smooth: true
            cache: true
            // The software renderer draws no shader effects; there the
            // picture stands without its shadow.
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
            layer.effect: layer.enabled ? Qt.createComponent("qrc:/Norlet/Controls/components/PictureShadow.qml") : null
        }
    }

    ThemedText {
        id: labelDisplay
        objectName: "labelDisplay"
        x: root.marginLeft + root.iconSize + root.gap
        y: Math.round(root.verticalAlign * (root.innerHeight - root.blockHeight)) + root.marginTop
        width: root.textWidth
        height: root.textWidth > 0 ? implicitHeight : 0
        text: root.label
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontBody + 1
        font.bold: true
        color: root.textColor
    }
    ThemedText {
        id: messageDisplay
        x: labelDisplay.x
        y: labelDisplay.y + labelDisplay.height + (root.label.length > 0 && root.message.length > 0 ? root.verticalGap : 0)
        width: root.textWidth
        height: root.textWidth > 0 && text.length > 0 ? implicitHeight : 0
        text: root.message
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontSmall
        color: root.onDark ? root.textColor : (root.alertCount > 0 ? Theme.error : Theme.textSecondary)
    }

    ThemedText {
        id: temperatureDisplay
        objectName: "temperatureDisplay"
        x: root.width - chevron.width - width - root.marginRight - root.gap
        y: Math.round(0.5 * (root.innerHeight - height)) + root.marginTop
        width: 60
        height: 23
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: root.temperature
        font.pixelSize: 25
        color: root.textColor
    }

    Image {
        id: chevron
        x: root.width - width - root.marginRight
        y: Math.round(0.5 * (root.innerHeight - height)) + root.marginTop
        source: "qrc:/com/norlet/images/decorator.svg"
        sourceSize: Qt.size(10, 16)
    }

    // the red count badge over the picture's top-left corner, made the first
    // time the thermostat has alerts: most rows never show one
    LazyPart {
        x: root.marginLeft - 4
        y: iconDisplay.y
        z: 5
        wanted: root.alertCount > 0
        sourceComponent: Badge {
            objectName: "alertBadge"
            visible: root.alertCount > 0
            label: root.alertCount
        }
    }

    Rectangle {
        anchors.left: labelDisplay.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.divider
        visible: !root.highlighted
    }

    TapHandler {
        id: tap
        onTapped: root.clicked()
    }
}
