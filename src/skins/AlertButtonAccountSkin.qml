import QtQuick
import Norlet.Controls

// The account button of the Options dialog; API as AlertTileButton, with the
// account symbol. Pressed: the `accountButton` part's background at alpha 0.3.
AlertTileButton {
    partName: "accountButton"
    icon.source: "qrc:/com/norlet/images/account.svg"
}
