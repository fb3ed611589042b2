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
        // A press acts; its release is swallowed so the platform never also
        // handles it (on a phone an unaccepted Back would close the app).
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Back || event.key === Qt.Key_Escape) {
                event.accepted = true
                if (!event.isAutoRepeat)
                    BackKey.press()
            }
        }
        Keys.onReleased: (event) => {
            if (event.key === Qt.Key_Back || event.key === Qt.Key_Escape)
                event.accepted = true
        }
    }

    // Shown from launch until the navigator is ready.
    CompanyLogoSplashScreen {
        anchors.fill: parent
        visible: navigatorLoader.status !== Loader.Ready
    }
}
