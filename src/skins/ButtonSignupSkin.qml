import QtQuick
import Norlet.Controls

// The sign-up button: the sign-in button's frame in a light, secondary
// colouring; pressed it looks the same as the sign-in button pressed.
//   ButtonSignupSkin { text: qsTr("Create Account") }
ButtonLoginSkin {
    strokeColor: "#B7CCE4"
    innerBorderColorTop: "#FFFFFF"
    innerBorderColorBottom: "#E3ECF7"
    fillColorTop: "#FFFFFF"
    fillColorBottom: "#F1F5FA"
    labelColor: Theme.primaryDark
}
