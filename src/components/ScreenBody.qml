import QtQuick
import QtQuick.Controls.Basic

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

    // The screen a call leads to is made while the call is out: set the
    // screen's url while waiting and "" once the call has ended; what was
    // made and not pushed meanwhile is then let go.
    property url aheadUrl
    property url _madeAhead
    onAheadUrlChanged: {
        const nav = body.screen ? body.screen.StackView.view : null
        if (!nav || !nav.prepare)
            return
        const earlier = _madeAhead
        _madeAhead = aheadUrl
        if (aheadUrl.toString() !== "")
            nav.prepare(aheadUrl)
        else if (earlier.toString() !== "")
            Qt.callLater(function () {
                if (body._madeAhead.toString() === "")
                    nav.dropPrepared(earlier)
            })
    }

    // Pushes the screen made ahead for `url`, or makes it now.
    function pushAhead(nav, url) {
        if (nav.pushPrepared)
            nav.pushPrepared(url)
        else
            nav.push(url)
    }

    // A push asked for during a transition waits for it to end; one asked
    // for while another screen is coming in on top (a second press on a
    // link) is dropped, so a screen is never pushed twice.
    function whenIdle(action) {
        const nav = body.screen ? body.screen.StackView.view : null
        if (!nav || nav.currentItem !== body.screen)
            return
        if (!nav.busy) {
            action(nav)
            return
        }
        const once = function () {
            if (nav.busy)
                return
            nav.busyChanged.disconnect(once)
            if (nav.currentItem === body.screen)
                action(nav)
        }
        nav.busyChanged.connect(once)
    }
}
