import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

Window {
    id: root
    color: Theme.background
    property bool pressed: shot === "down"
    property bool off: shot === "disabled"

    function show(name) {}

    Flow {
        x: 12; y: 12
        width: root.width - 24
        spacing: 12

        ButtonLoginSkin { width: 142; text: "Sign In"; down: root.pressed; enabled: !root.off }
        ButtonSignupSkin { width: 142; text: "Create Account"; down: root.pressed; enabled: !root.off }
        ButtonHWCancelSkin { width: 142; down: root.pressed; enabled: !root.off }
        ButtonHWSendSkin { width: 142; down: root.pressed; enabled: !root.off }
        ButtonAccountSendSkin { width: 142; down: root.pressed; enabled: !root.off }
        ButtonAccountSendSkin2 { width: 142; down: root.pressed; enabled: !root.off }
        ButtonWarmerSkin { down: root.pressed; enabled: !root.off }
        ButtonCoolerSkin { down: root.pressed; enabled: !root.off }
        ButtonSendMessageSkin { down: root.pressed; enabled: !root.off }
        ButtonCloseMessageSkin { down: root.pressed; enabled: !root.off }
        CheckboxSkin { text: "Remember me"; checked: false; down: root.pressed; enabled: !root.off }
        CheckboxSkin { text: "Remember me"; checked: true; down: root.pressed; enabled: !root.off }
        Rectangle {
            width: 142; height: 48; radius: 10
            gradient: Gradient {
                GradientStop { position: 0; color: "#7FB6E8" }
                GradientStop { position: 1; color: "#3D7FC4" }
            }
            Row {
                anchors.centerIn: parent
                spacing: 14
                ButtonLeftSkin { anchors.verticalCenter: parent.verticalCenter; down: root.pressed }
                ButtonRightSkin { down: root.pressed }
                ButtonLeftLargeSkin { anchors.verticalCenter: parent.verticalCenter; down: root.pressed }
                ButtonRightLargeSkin { down: root.pressed }
            }
        }
        Rectangle {
            width: 142; height: 48; radius: 10; color: Theme.surface
            Row {
                anchors.centerIn: parent
                spacing: 14
                ButtonLeftSkin { anchors.verticalCenter: parent.verticalCenter }
                ButtonRightSkin { }
                ButtonLeftLargeSkin { anchors.verticalCenter: parent.verticalCenter }
                ButtonRightLargeSkin { }
            }
        }
    }
}
