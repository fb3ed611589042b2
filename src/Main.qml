import QtQuick
import QtQuick.Window
import Norlet.Controls

// The root window: holds exactly one navigator, chosen once at start-up.
Window {
    id: root
    visible: true
    color: Theme.background
    title: "Norlet Cloud"

    // Set by NorletCloud before loading: "qrc:/Norlet/Phone/Application.qml" or the tablet one.
    property url navigatorUrl

    Loader {
        id: navigatorLoader
        objectName: "navigatorLoader"
        anchors.fill: parent
        source: root.navigatorUrl
        focus: true
    }

    // Back reaches BackKey whatever item holds the focus: a closed dialog
    // leaves it on the window's root item, which no key handler watches.
    Component.onCompleted: BackKey.watch(root)

    // Shown from launch until the navigator is ready.
    CompanyLogoSplashScreen {
        anchors.fill: parent
        visible: navigatorLoader.status !== Loader.Ready
    }
}
