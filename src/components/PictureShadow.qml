import QtQuick
import Qt5Compat.GraphicalEffects
import Norlet.Controls

// The soft shadow under an equipment picture. A file of its own, made by its
// address only where it is drawn: the effects module brings the run-time
// shader compiler, whose static tables alone take 7 MB of memory, and the
// software renderer draws no shader effects anyway.
DropShadow {
    horizontalOffset: 0
    verticalOffset: 1
    radius: 8
    samples: 17
    color: Theme.shadowDeep
}
