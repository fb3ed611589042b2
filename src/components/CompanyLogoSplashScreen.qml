import QtQuick
import Norlet.Controls

// The start-up splash: the one packaged company picture on the brand colour,
// whatever the screen's shape or density. The picture keeps its own size in
// the device's pixels, as a splash does on the device itself; only a screen
// narrower than the picture gets it fitted inside its margins.
Rectangle {
    id: splash
    color: Theme.primary
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Norlet Cloud")

    // Device pixels per design unit: the device's density over 160 dpi.
    property real devicePixelsPerUnit: 1
    // The picture's own size in pixels (its width and height attributes);
    // known up front so it is drawn once, at its final size.
    readonly property size pictureSize: Qt.size(372, 80)

    readonly property real fit: Math.min(1, Math.max(0, splash.width - 2 * Theme.margin)
                                            / (pictureSize.width / devicePixelsPerUnit))

    Image {
        objectName: "splashPicture"
        anchors.centerIn: parent
        source: "qrc:/com/norlet/images/logo-white.svg"
        width: Math.round(splash.pictureSize.width / splash.devicePixelsPerUnit * splash.fit)
        height: Math.round(splash.pictureSize.height / splash.devicePixelsPerUnit * splash.fit)
        sourceSize.width: width
        sourceSize.height: height
        // Shown once: let go of as soon as the splash is, rather than kept
        // in the picture cache.
        cache: false
    }
}
