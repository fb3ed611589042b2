import QtQuick
import Norlet.Controls
import Norlet.Screens

// One page of the tablet's locations pager: the current weather with the
// humidity and the next three days side by side. The name stands in the
// screen's title. Made 180 high; the pager gives it its own height and
// recycles pages, so everything is taken again from each record.
Item {
    id: page
    objectName: "LocationPage"

    property LocationPagesModel pages
    property int index: -1
    property Item outerDocument

    height: 180
    Component.onCompleted: if (outerDocument) width = outerDocument.width

    LocationPageLogic {
        id: logic
        tablet: true
        pages: page.pages
        index: page.index
    }

    readonly property real unit: Math.min(1, height / 180)

    Item {
        id: now
        visible: logic.weatherVisible
        x: 84
        width: 380
        height: parent.height
        Image {
            id: mainImage
            objectName: "mainImage"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.round(110 * page.unit)
            height: width
            sourceSize: Qt.size(220, 220)
            source: logic.mainImageSource
            fillMode: Image.PreserveAspectFit
            cache: true
            smooth: true
        }
        Column {
            anchors.left: mainImage.right
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            Text {
                id: weatherOutLabel
                objectName: "weatherOutLabel"
                text: logic.outText
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Math.round(56 * page.unit)
                color: Theme.textOnPrimary
                Accessible.name: qsTr("Outdoor temperature %1").arg(text)
            }
            ThemedText {
                id: weatherNowLabel
                objectName: "weatherNowLabel"
                width: 220
                text: logic.nowText
                elide: Text.ElideRight
                color: Theme.textOnPrimarySoft
            }
        }
    }

    Row {
        id: details
        visible: logic.weatherVisible
        // beside the forecast, so a narrower screen never overlaps the two
        anchors.right: forecast.left
        anchors.rightMargin: 40
        anchors.verticalCenter: parent.verticalCenter
        spacing: 28
        Column {
            spacing: 4
            Text {
                id: todayHiLoTitleLabel
                objectName: "todayHiLoTitleLabel"
                text: qsTr("TODAY")
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.bold: true
                font.letterSpacing: 1
                color: Theme.textOnPrimaryFaint
                Accessible.name: qsTr("Today")
            }
            Row {
                spacing: 10
                // the arrows mark high and low; the labels hold the values alone
                Row {
                    spacing: 4
                    Text {
                        text: "\u2191"
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                        color: Theme.textOnPrimary
                        Accessible.ignored: true
                    }
                    Text {
                        id: weatherHiLabel
                        objectName: "weatherHiLabel"
                        text: logic.hiText
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                        color: Theme.textOnPrimary
                        Accessible.name: qsTr("High %1").arg(text)
                    }
                }
                Row {
                    spacing: 4
                    Text {
                        text: "\u2193"
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontTitle
                        color: Theme.textOnPrimaryMuted
                        Accessible.ignored: true
                    }
                    Text {
                        id: weatherLoLabel
                        objectName: "weatherLoLabel"
                        text: logic.loText
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontTitle
                        color: Theme.textOnPrimaryMuted
                        Accessible.name: qsTr("Low %1").arg(text)
                    }
                }
            }
        }
        Column {
            spacing: 4
            Text {
                id: humidityTitleLabel
                objectName: "humidityTitleLabel"
                text: qsTr("HUMIDITY")
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.bold: true
                font.letterSpacing: 1
                color: Theme.textOnPrimaryFaint
                Accessible.name: qsTr("Humidity")
            }
            ThemedText {
                id: humidityLabel
                objectName: "humidityLabel"
                text: logic.humidityText
                font.pixelSize: Theme.fontTitle
                color: Theme.textOnPrimary
            }
        }
    }

    Row {
        id: forecast
        visible: logic.weatherVisible
        anchors.right: parent.right
        anchors.rightMargin: 84
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Repeater {
            model: 3
            Rectangle {
                required property int index
                width: 84
                height: Math.round(118 * page.unit)
                radius: 10
                color: Theme.withAlpha(Theme.textOnPrimary, logic.forecastNames[index].length > 0 ? 0.10 : 0)
                Column {
                    anchors.centerIn: parent
                    spacing: Math.round(4 * page.unit)
                    ThemedText {
                        objectName: "firecastNameLabel" + (parent.parent.index + 1)
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: logic.forecastNames[parent.parent.index]
                        font.pixelSize: Theme.fontSmall + 1
                        font.bold: true
                        color: Theme.textOnPrimary
                    }
                    Image {
                        objectName: "forecastImage" + (parent.parent.index + 1)
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.round(44 * page.unit)
                        height: width
                        sourceSize: Qt.size(88, 88)
                        source: logic.forecastImages[parent.parent.index]
                        fillMode: Image.PreserveAspectFit
                        cache: true
                    }
                    ThemedText {
                        objectName: "firecastHiLoLabel" + (parent.parent.index + 1)
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: logic.forecastHiLos[parent.parent.index]
                        font.pixelSize: Theme.fontSmall + 1
                        color: Theme.textOnPrimarySoft
                    }
                }
            }
        }
    }

    ThemedText {
        id: errorLabel
        objectName: "errorLabel"
        visible: logic.errorVisible
        anchors.centerIn: parent
        text: qsTr("No weather report for this location.")
        font.pixelSize: Theme.fontTitle
        color: Theme.textOnPrimaryMuted
    }
}
