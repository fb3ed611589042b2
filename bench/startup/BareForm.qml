import QtQuick
import QtQuick.Controls.Basic

// The floor of a Qt Quick Controls program: a sign-in-like form in the Basic
// style inside a StackView, with nothing of the app linked.
ApplicationWindow {
    id: window
    visible: true

    StackView {
        anchors.fill: parent
        initialItem: Item {
            Rectangle {
                id: band
                width: parent.width
                height: 96
                color: "#1f6fb2"
                Text {
                    anchors.centerIn: parent
                    text: "Norlet Cloud"
                    color: "white"
                    font.pixelSize: 28
                    font.bold: true
                }
            }
            Column {
                anchors.top: band.bottom
                anchors.topMargin: 24
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width - 40, 420)
                spacing: 10
                Label { text: "E-mail" }
                TextField { width: parent.width; placeholderText: "E-mail" }
                Label { text: "Password" }
                TextField { width: parent.width; echoMode: TextInput.Password; placeholderText: "Password" }
                CheckBox { text: "Remember me" }
                Button { width: parent.width; text: "Sign In" }
                Button { width: parent.width; text: "Create Account" }
                Label { text: "Version 1.0.0" }
            }
        }
    }
}
