import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Norlet.Controls

// Base of the pager arrows: a bare white chevron with a soft dark shadow so it
// reads on light and dark pages alike; it looks the same in every state.
Button {
    id: control
    property bool pointsRight: false
    // The drawn chevron; the button itself may be larger (a bigger tap area).
    property real arrowWidth: 10
    property real arrowHeight: 16

    implicitWidth: arrowWidth
    implicitHeight: arrowHeight
    padding: 0
    background: Item {}
    Accessible.onPressAction: if (control.enabled) control.clicked()

    contentItem: Item {
        Item {
            anchors.centerIn: parent
            width: control.arrowWidth
            height: control.arrowHeight

            Repeater {
                model: [{ dy: 1.5, a: 0.16, w: 4.6 }, { dy: 1, a: 0.22, w: 3.4 }]
                Shape {
                    required property var modelData
                    anchors.fill: parent
                    ShapePath {
                        strokeColor: Theme.withAlpha(Theme.shadow, modelData.a)
                        strokeWidth: modelData.w * control.arrowWidth / 10
                        fillColor: Theme.clear
                        capStyle: ShapePath.RoundCap
                        joinStyle: ShapePath.RoundJoin
                        scale: Qt.size(control.arrowWidth / 10, control.arrowHeight / 16)
                        startX: control.pointsRight ? 2.5 : 7.5
                        startY: 2 + modelData.dy
                        PathLine { x: control.pointsRight ? 8 : 2; y: 8 + modelData.dy }
                        PathLine { x: control.pointsRight ? 2.5 : 7.5; y: 14 + modelData.dy }
                    }
                }
            }
            Image {
                anchors.fill: parent
                sourceSize: Qt.size(control.arrowWidth * 2, control.arrowHeight * 2)
                source: control.pointsRight ? "qrc:/com/norlet/images/right2.svg"
                                            : "qrc:/com/norlet/images/left2.svg"
            }
        }
    }
}
