import QtQuick
import Norlet.Controls

// The second of two Alert buttons (cancel): a quiet neutral fill, so the
// accepting button reads as the main one. API as AlertButtonSkin.
AlertButtonSkin {
    fillColorTop: Theme.buttonPlainTop
    fillColorBottom: Theme.buttonPlainBottom
    labelColor: Theme.textPrimary
}
