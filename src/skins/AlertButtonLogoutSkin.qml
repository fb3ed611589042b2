import QtQuick
import Norlet.Controls

// The sign-out button of the Options dialog; API as AlertTileButton, with the
// sign-out symbol. Pressed: the `logoutButton` part's background at alpha 0.3.
AlertTileButton {
    partName: "logoutButton"
    icon.source: "qrc:/com/norlet/images/signout.svg"
}
