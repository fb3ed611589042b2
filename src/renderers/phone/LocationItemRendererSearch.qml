import QtQuick
import Norlet.Controls

// Location row of the search results, both layouts.
LocationItemRenderer {
    backgroundColor: Theme.surface
    pressedColor: Theme.rowPressed
    selectedColor: Theme.rowPressed
}
