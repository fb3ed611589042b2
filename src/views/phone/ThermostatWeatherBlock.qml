import QtQuick
import Norlet.Controls
import Norlet.Screens

// Today's weather and the next three days under the phone's control pager.
Rectangle {
    id: block

    property ThermostatControlViewLogic logic

    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.divider

    Image {
        id: mainImage
        objectName: "mainImage"
        x: 8
        y: 6
        width: 54
        height: 54
        sourceSize: Qt.size(108, 108)
        fillMode: Image.PreserveAspectFit
        source: block.logic.weather.image
    }
    Item {
        id: outPlace
        x: mainImage.x + mainImage.width + 6
        y: 0
        width: 90
        height: 52
        Text {
            id: weatherOutLabel
            objectName: "weatherOutLabel"
            y: block.logic.weather.outTop
            text: block.logic.weather.out
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: block.logic.weather.outFontSize
            font.bold: true
            color: Theme.textPrimary
            Accessible.name: qsTr("Outdoor temperature %1").arg(text)
        }
    }
    ThemedText {
        id: weatherNowLabel
        objectName: "weatherNowLabel"
        x: outPlace.x
        // Under the large figure's baseline.
        y: outPlace.y + outPlace.height
        width: todayColumn.x - x - 4
        elide: Text.ElideRight
        text: block.logic.weather.now
        font.pixelSize: Theme.fontSmall
        color: Theme.textSecondary
    }
    Column {
        id: todayColumn
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 10
        spacing: 2
        Text {
            id: todayHiLoTitleLabel
            objectName: "todayHiLoTitleLabel"
            anchors.right: parent.right
            text: qsTr("Today")
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            color: Theme.textSecondary
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            Text {
                id: weatherHiLabel
                objectName: "weatherHiLabel"
                text: block.logic.weather.hi
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.bold: true
                color: Theme.heating
                Accessible.name: qsTr("High %1").arg(text)
            }
            Text {
                id: weatherLoLabel
                objectName: "weatherLoLabel"
                text: block.logic.weather.lo
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.bold: true
                color: Theme.cooling
                Accessible.name: qsTr("Low %1").arg(text)
            }
        }
    }
    Rectangle {
        id: divider
        x: 8
        y: 72
        width: parent.width - 16
        height: 1
        color: Theme.divider
    }
    Row {
        id: forecastRow
        x: 4
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width - 8
        Repeater {
            model: block.logic.weather.forecast
            Item {
                id: column
                required property var modelData
                required property int index
                width: forecastRow.width / 3
                height: forecastRow.height
                Image {
                    objectName: "forecastImage" + (column.index + 1)
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30
                    height: 30
                    sourceSize: Qt.size(60, 60)
                    fillMode: Image.PreserveAspectFit
                    source: column.modelData.image
                }
                Column {
                    x: 40
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x
                    ThemedText {
                        objectName: "firecastNameLabel" + (column.index + 1)
                        width: parent.width
                        elide: Text.ElideRight
                        text: column.modelData.name
                        font.pixelSize: Theme.fontSmall
                        font.bold: true
                    }
                    ThemedText {
                        objectName: "firecastHiLoLabel" + (column.index + 1)
                        width: parent.width
                        elide: Text.ElideRight
                        text: column.modelData.hilo
                        font.pixelSize: Theme.fontSmall
                        color: Theme.textSecondary
                    }
                }
            }
        }
    }
}
