import QtQuick
import Norlet.Controls

// Location row of the search results, both layouts.
LocationItemRenderer {
    backgroundColor: "#FFFFFF"
    pressedColor: "#4690F6"
    selectedColor: "#4690F6"
}
