import QtQuick

// One window with one text: the floor of a Qt Quick program's start-up.
Window {
    width: 320
    height: 480
    visible: true
    Text {
        anchors.centerIn: parent
        text: "Hello"
    }
}
