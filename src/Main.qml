import QtQuick
import Norlet.Controls

// The root window: holds exactly one navigator, chosen once at start-up.
Window {
    id: root
    visible: true
    color: Theme.background
    title: "Norlet Cloud"

    // Set by NorletCloud before loading: "qrc:/Norlet/Phone/Application.qml" or the tablet one.
    property url navigatorUrl
    property bool navigatorActive: false
    // Set by NorletCloud: the device's density over 160 dpi.
    property real devicePixelsPerUnit: 1

    Loader {
        id: navigatorLoader
        objectName: "navigatorLoader"
        anchors.fill: parent
        source: root.navigatorUrl
        // Made once the splash is on screen (NorletCloud sets navigatorActive).
        active: root.navigatorActive
        focus: true
    }

    // Back reaches BackKey whatever item holds the focus: a closed dialog
    // leaves it on the window's root item, which no key handler watches.
    Component.onCompleted: BackKey.watch(root)

    // Shown from launch until the navigator is ready, then let go of.
    Loader {
        objectName: "splashLoader"
        active: navigatorLoader.status !== Loader.Ready
        sourceComponent: CompanyLogoSplashScreen {
            // Sized by the window from the start, not by the loader (which
            // sizes what it made from nothing up, then again as it is laid
            // out itself): the picture is drawn once, at its final size.
            width: root.width
            height: root.height
            devicePixelsPerUnit: root.devicePixelsPerUnit
        }
    }
}
