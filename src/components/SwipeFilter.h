#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

class HScrollPanelLogic;
class QPointerEvent;

// Feeds a pager's rules with the presses, moves and releases that happen on
// it or on any of its pages, for mouse and touch. A press is only watched, so
// the page's buttons still get it; the pointer is taken from them only once
// the finger has clearly travelled sideways, which cancels their click. The
// drag ends when the pointer is taken away or the pager leaves the display.
class SwipeFilter : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HScrollPanelLogic *logic READ logic WRITE setLogic NOTIFY logicChanged)
public:
    explicit SwipeFilter(QQuickItem *parent = nullptr);

    HScrollPanelLogic *logic() const { return m_logic; }
    void setLogic(HScrollPanelLogic *logic);

signals:
    void logicChanged();

protected:
    bool childMouseEventFilter(QQuickItem *child, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent *event) override;
    void touchUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    enum class Source { None, Mouse, Touch };
    // Returns true when the event is taken from the child.
    bool handle(QPointerEvent *event, QQuickItem *child);
    void stop();

    QPointer<HScrollPanelLogic> m_logic;
    Source m_source = Source::None;
    int m_touchId = -1;
    QPointF m_pressPos;
    bool m_stolen = false;
};
