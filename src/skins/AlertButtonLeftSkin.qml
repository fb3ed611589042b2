import QtQuick
import Norlet.Controls

// The first of two Alert buttons (accept); see AlertButtonSkin for the API.
AlertButtonSkin {
    fillColorTop: Theme.buttonTop
    fillColorBottom: Theme.primary
}
