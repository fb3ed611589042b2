import QtQuick
import Norlet.Controls
import Norlet.Screens

// A screen's pager dots as its pager part says, centred under the pager.
//   PagerDots { part: logic.pager; y: 226; dotColor: Theme.textSecondary; dotSize: 7 }
Dots {
    property PagerPart part

    anchors.horizontalCenter: parent.horizontalCenter
    visible: part ? part.dotsVisible : false
    count: part ? part.dotsCount : 0
    current: part ? part.dotsCurrent : 0
}
