import QtQuick
import Norlet.Controls

// The tablet's stack navigator; the sign-in screen is its first screen.
FamilyNavigator {
    initialItem: LoginView {}
}
