import QtQuick
import Norlet.Controls

// A value the user reads to check it, always shown whole: it wraps onto more
// lines, and grows in height, rather than being cut. With `pairs` (a device
// identifier: pairs joined by colons) it keeps to one line while that fits and
// otherwise breaks after its middle colon, so no pair is torn in two.
//   WholeText { width: 160; value: logic.deviceMac; pairs: true }
Text {
    id: label

    property string value
    property bool pairs: false

    function halves(t) {
        const parts = t.split(":")
        const k = Math.ceil(parts.length / 2)
        return parts.slice(0, k).join(":") + ":\n" + parts.slice(k).join(":")
    }

    text: pairs && value.indexOf(":") >= 0 && oneLine.advanceWidth > width ? halves(value) : value
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    color: Theme.textPrimary
    Accessible.name: value

    TextMetrics {
        id: oneLine
        font: label.font
        text: label.value
    }
}
