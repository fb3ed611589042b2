import QtQuick
import Norlet.Controls

// A text in the app's type: the theme's font and colours, shown as plain text
// (a name from the cloud never reads as markup), and read out as it shows.
Text {
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    color: Theme.textPrimary
    textFormat: Text.PlainText
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
