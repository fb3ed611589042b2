import QtQuick
import Norlet.Controls

// The focus scope of a pop-up: while the pop-up holds the focus, a Back (or
// Escape) press still reaches BackKey, once; its release is swallowed so the
// platform never handles it as well. The app's root window hands Back to
// BackKey before any item sees it; this serves a pop-up shown in a window
// that does not (a bare window of its own).
FocusScope {
    focus: true
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Back || event.key === Qt.Key_Escape) {
            event.accepted = true
            if (!event.isAutoRepeat)
                BackKey.press()
        }
    }
    Keys.onReleased: (event) => {
        if (event.key === Qt.Key_Back || event.key === Qt.Key_Escape)
            event.accepted = true
    }
}
