import QtQuick
import Norlet.Controls

// The first of two Alert buttons (accept); see AlertButtonSkin for the API.
AlertButtonSkin {
    fillColorTop: "#2A7BD8"
    fillColorBottom: Theme.primary
}
