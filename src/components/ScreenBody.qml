import QtQuick
import QtQuick.Controls

// Base of a screen body shared by both families: the family's screen puts
// its logic in, and Close leaves through the one guarded pop.
Item {
    id: body

    // The family's screen this body fills (what the navigator holds).
    property Item screen: parent

    // Pops the screen, but not while the navigator is moving or when another
    // screen is on top: a second tap must never pop the screen underneath.
    function popScreen() {
        const nav = body.screen ? body.screen.StackView.view : null
        if (nav && !nav.busy && nav.currentItem === body.screen)
            nav.pop()
    }
}
