import QtQuick
import Norlet.Controls
import Norlet.Screens

// One page of the locations pager on a phone: the location's name, the
// current weather and the next three days. Made 320 x 180; takes the owning
// screen's width once, when built.
Item {
    id: page
    objectName: "LocationPage"

    // The pager's model and this page's place in it: the page reads its
    // location's record from there.
    property LocationPagesModel pages
    property int index: -1
    // The locations screen that owns the pager.
    property Item outerDocument

    width: 320
    height: 180

    // Room left at each side for the pager's arrows.
    readonly property int side: 32
    readonly property int imageSize: width < 320 ? 58 : 66
    Component.onCompleted: if (outerDocument) width = outerDocument.width

    LocationPageLogic {
        id: logic
        tablet: false
        pages: page.pages
        index: page.index
    }

    // ---- name: one line, or the two-line form of a shared location
    ThemedText {
        id: nameLabel
        objectName: "nameLabel"
        visible: logic.nameVisible
        x: page.side + 8
        width: parent.width - 2 * x
        y: 10
        horizontalAlignment: Text.AlignHCenter
        text: logic.nameText
        elide: Text.ElideRight
        font.pixelSize: Theme.fontTitle
        font.bold: true
        color: Theme.textOnPrimary
    }
    LocationNameExternal {
        id: nameLabel2
        objectName: "nameLabel2"
        visible: logic.name2Visible
        x: page.side + 8
        width: parent.width - 2 * x
        y: 3
        title: logic.name2Title
        subTitle: logic.name2SubTitle
        color: Theme.textOnPrimary
    }

    // ---- current weather
    Image {
        id: mainImage
        objectName: "mainImage"
        visible: logic.weatherVisible
        x: page.side
        // Clear of the owner line under a shared location's name.
        y: logic.name2Visible ? 52 : 42
        width: page.imageSize
        height: page.imageSize
        sourceSize: Qt.size(132, 132)
        source: logic.mainImageSource
        fillMode: Image.PreserveAspectFit
        asynchronous: false
        cache: true
        smooth: true
    }
    Text {
        id: weatherOutLabel
        objectName: "weatherOutLabel"
        visible: logic.weatherVisible
        x: page.side + page.imageSize + 6
        y: logic.outTop
        text: logic.outText
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: logic.outFontSize
        color: Theme.textOnPrimary
        Accessible.name: qsTr("Outdoor temperature %1").arg(text)
    }
    ThemedText {
        id: weatherNowLabel
        objectName: "weatherNowLabel"
        visible: logic.weatherVisible
        x: weatherOutLabel.x + 2
        y: 96
        width: todayColumn.x - x - 4
        text: logic.nowText
        // On a narrow page two lines would reach the forecast: one line
        // there, in a smaller type when it must.
        readonly property bool narrow: page.width < 320
        wrapMode: narrow ? Text.NoWrap : Text.WordWrap
        maximumLineCount: narrow ? 1 : 2
        fontSizeMode: narrow ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: 10
        elide: Text.ElideRight
        lineHeight: 0.9
        font.pixelSize: Theme.fontSmall
        color: Theme.textOnPrimarySoft
    }
    Column {
        id: todayColumn
        x: parent.width - page.side - width
        y: 48
        width: 86
        spacing: 3
        visible: logic.weatherVisible
        Text {
            id: todayHiLoTitleLabel
            objectName: "todayHiLoTitleLabel"
            text: qsTr("TODAY")
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 10
            font.bold: true
            font.letterSpacing: 1
            color: Theme.textOnPrimaryFaint
            Accessible.name: qsTr("Today")
        }
        Row {
            spacing: 8
            // the arrows mark high and low; the labels hold the values alone
            Row {
                Text {
                    text: "\u2191"
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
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
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    color: Theme.textOnPrimary
                    Accessible.name: qsTr("High %1").arg(text)
                }
            }
            Row {
                Text {
                    text: "\u2193"
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    color: Theme.textOnPrimaryMuted
                    Accessible.ignored: true
                }
                Text {
                    id: weatherLoLabel
                    objectName: "weatherLoLabel"
                    text: logic.loText
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    color: Theme.textOnPrimaryMuted
                    Accessible.name: qsTr("Low %1").arg(text)
                }
            }
        }
        ThemedText {
            id: humidityLabel
            objectName: "humidityLabel"
            width: parent.width
            text: logic.humidityText
            elide: Text.ElideRight
            font.pixelSize: 11
            color: Theme.textOnPrimaryMuted
        }
    }

    // ---- forecast: days 1 to 3
    Row {
        id: forecast
        visible: logic.weatherVisible
        // Below the arrows, so a narrow page lets the days reach further out.
        x: page.width < 320 ? 16 : page.side
        y: 124
        width: parent.width - 2 * x
        height: 38
        Repeater {
            model: 3
            Item {
                required property int index
                width: forecast.width / 3
                height: forecast.height
                Image {
                    id: forecastImage
                    objectName: "forecastImage" + (index + 1)
                    x: 2
                    anchors.verticalCenter: parent.verticalCenter
                    // A narrow page gives the texts beside the picture more room.
                    width: page.width < 320 ? 24 : 28
                    height: width
                    sourceSize: Qt.size(60, 60)
                    source: logic.forecastImages[index]
                    fillMode: Image.PreserveAspectFit
                    cache: true
                }
                // The texts end before the next day's picture: a three-digit
                // pair ("103° 84°") takes a smaller type rather than run into it.
                Column {
                    x: forecastImage.x + forecastImage.width + 6
                    width: parent.width - x - 4
                    anchors.verticalCenter: parent.verticalCenter
                    ThemedText {
                        objectName: "firecastNameLabel" + (index + 1)
                        width: parent.width
                        elide: Text.ElideRight
                        text: logic.forecastNames[index]
                        font.pixelSize: Theme.fontSmall
                        font.bold: true
                        color: Theme.textOnPrimary
                    }
                    ThemedText {
                        objectName: "firecastHiLoLabel" + (index + 1)
                        width: parent.width
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9
                        text: logic.forecastHiLos[index]
                        font.pixelSize: Theme.fontSmall
                        color: Theme.textOnPrimaryMuted
                    }
                }
            }
        }
    }

    ThemedText {
        id: errorLabel
        objectName: "errorLabel"
        visible: logic.errorVisible
        anchors.horizontalCenter: parent.horizontalCenter
        y: 72
        width: parent.width - 64
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("No weather report for this location.")
        color: Theme.textOnPrimaryMuted
    }
}
