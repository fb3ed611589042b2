import QtQuick
import QtQuick.Controls.Basic
import Norlet.Controls

// A family's stack navigator: Back pops a screen unless it holds the first
// one or a move is under way. The family's file gives the first screen.
//
// A screen can be made ahead, a slice per frame, while the user waits for
// what leads to it (the sign-in call): prepare(url) starts it, pushPrepared(url
// [, operation]) pushes it (finishing it first if need be, or making it afresh when there is
// none), dropPrepared(url) lets it go.
StackView {
    id: navigator
    objectName: "navigator"
    anchors.fill: parent

    // Screens made, or being made, ahead and not pushed yet.
    readonly property int aheadCount: _aheadCount
    // url → { component, incubator }
    property var _ahead: ({})
    property int _aheadCount: 0

    function prepare(url) {
        const key = url.toString()
        if (_ahead[key])
            return
        const entry = { component: Qt.createComponent(url, Component.Asynchronous), incubator: null, start: null }
        _ahead[key] = entry
        ++_aheadCount
        const start = function () {
            if (entry.component.status === Component.Loading || entry.incubator)
                return
            entry.component.statusChanged.disconnect(start)
            entry.start = null
            if (_ahead[key] !== entry || entry.component.status !== Component.Ready)
                return
            entry.incubator = entry.component.incubateObject(null, {}, Qt.Asynchronous)
            if (entry.incubator.status === Component.Ready)
                fit(entry.incubator.object)
            else
                entry.incubator.onStatusChanged = function (status) {
                    if (status === Component.Ready)
                        fit(entry.incubator.object)
                }
        }
        // Laid out at the navigator's size while waiting, as it will show.
        const fit = function (item) {
            item.width = Qt.binding(function () { return navigator.width })
            item.height = Qt.binding(function () { return navigator.height })
        }
        entry.start = start
        entry.component.statusChanged.connect(start)
        start()
    }

    // A component still loading when its entry goes would call back into a
    // navigator that may be gone by then (the engine finishes its loads as
    // it shuts down).
    function _forget(entry) {
        if (entry.start) {
            entry.component.statusChanged.disconnect(entry.start)
            entry.start = null
        }
        if (entry.incubator)
            entry.incubator.onStatusChanged = null
    }
    Component.onDestruction: {
        for (const key in _ahead)
            _forget(_ahead[key])
    }

    // True once a screen made ahead for `url` is complete.
    function isPrepared(url) {
        const entry = _ahead[url.toString()]
        return !!entry && !!entry.incubator && entry.incubator.status === Component.Ready
    }

    function _take(url) {
        const key = url.toString()
        const entry = _ahead[key]
        if (!entry)
            return null
        delete _ahead[key]
        --_aheadCount
        _forget(entry)
        if (!entry.incubator)
            return null
        if (entry.incubator.status === Component.Loading)
            entry.incubator.forceCompletion()
        return entry.incubator.status === Component.Ready ? entry.incubator.object : null
    }

    function dropPrepared(url) {
        const item = _take(url)
        if (item)
            item.destroy()
    }

    function pushPrepared(url, operation) {
        const item = _take(url)
        const how = operation === undefined ? StackView.PushTransition : operation
        if (!item)
            return push(url, {}, how)
        ScreenOwner.adopt(item, navigator)
        const pushed = push(item, {}, how)
        if (!item.parent) {
            ScreenOwner.release(item)
            return pushed
        }
        // Off the stack the navigator hands the screen back (no visual parent).
        let released = false
        item.parentChanged.connect(function () {
            if (released || item.parent)
                return
            released = true
            ScreenOwner.release(item)
        })
        return pushed
    }

    Connections {
        target: BackKey
        function onUnhandled() {
            if (navigator.depth > 1 && !navigator.busy)
                navigator.pop()
        }
    }
}
