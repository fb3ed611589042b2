import QtQuick

// The border picture of an action-bar button reaches `edge` further left
// than the button, so the separator sits on the seam between two buttons.
Item {
    id: skin
    property bool down: false
    property int edge: 1

    BorderImage {
        objectName: "border"
        x: -skin.edge
        width: skin.width + skin.edge
        height: skin.height
        border { left: 2; right: 2; top: 8; bottom: 8 }
        source: skin.down ? "qrc:/com/norlet/images/TransparentActionButton_down.svg"
                          : "qrc:/com/norlet/images/TransparentActionButton_up.svg"
    }
}
