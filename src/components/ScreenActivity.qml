import QtQuick
import QtQuick.Controls.Basic

// Whether a family's screen is the one showing: the current screen of its
// navigator, and in a tab's navigator only while that tab is chosen. The
// screen's logic starts and stops its work on this.
QtObject {
    required property Item screen
    // In a tab's navigator: active only while the tab is.
    property bool inTab: false
    // Made on its own, outside a navigator (a test scene): active while shown
    // in a window.
    property bool aloneInWindow: false

    readonly property bool active: {
        if (!screen)
            return false
        const nav = screen.StackView.view
        if (!nav)
            return aloneInWindow && screen.visible && screen.Window.window !== null
        return screen.StackView.status === StackView.Active && (!inTab || nav.tabActive === true)
    }
}
