import QtQuick
import Norlet.Controls

// The sign-up button: the sign-in button's frame in a light, secondary
// colouring; pressed it looks the same as the sign-in button pressed.
//   ButtonSignupSkin { text: qsTr("Create Account") }
ButtonLoginSkin {
    strokeColor: Theme.signupStroke
    innerBorderColorTop: Theme.surface
    innerBorderColorBottom: Theme.signupInnerBottom
    fillColorTop: Theme.surface
    fillColorBottom: Theme.signupFillBottom
    labelColor: Theme.primaryDark
}
