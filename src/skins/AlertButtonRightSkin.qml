import QtQuick
import Norlet.Controls

// The second of two Alert buttons (cancel): a quiet neutral fill, so the
// accepting button reads as the main one. API as AlertButtonSkin.
AlertButtonSkin {
    fillColorTop: "#F2F4F7"
    fillColorBottom: "#E4E8ED"
    labelColor: Theme.textPrimary
}
