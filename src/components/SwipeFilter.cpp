/*
 * Follows one mouse or touch gesture at a time and passes its positions to the pager logic. Events
 * reach handle() either through the child filter, while a page's control has the pointer, or
 * through the item's own handlers. Its return value tells the filter whether to withhold the event
 * from the child. m_source records which device owns the gesture, and m_stolen whether the pointer
 * has been taken from a child; stop() clears both and cancels the logic.
 */
#include "components/SwipeFilter.h"

#include "components/HScrollPanelLogic.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTouchEvent>

SwipeFilter::SwipeFilter(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void SwipeFilter::setLogic(HScrollPanelLogic *logic)
{
    if (logic == m_logic)
        return;
    // Must run before the pointer changes, so that the cancel reaches the logic that saw the
    // press.
    stop();
    m_logic = logic;
    emit logicChanged();
}

bool SwipeFilter::childMouseEventFilter(QQuickItem *child, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return handle(static_cast<QPointerEvent *>(event), child);
    case QEvent::TouchCancel:
        if (m_source == Source::Touch)
            stop();
        return false;
    case QEvent::UngrabMouse:
        // A page's control lost the pointer to someone other than us.
        if (m_source == Source::Mouse && !m_stolen)
            stop();
        return false;
    default:
        return false;
    }
}

bool SwipeFilter::handle(QPointerEvent *event, QQuickItem *child)
{
    if (!m_logic || !isVisible() || !isEnabled())
        return false;
    const bool isMouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove
                         || event->type() == QEvent::MouseButtonRelease;
    if (isMouse) {
        auto *me = static_cast<QMouseEvent *>(event);
        // A move carries its held buttons in buttons(), not button(), so both are checked.
        // Releases pass regardless, or a gesture could stay open.
        if (me->button() != Qt::LeftButton && !(me->buttons() & Qt::LeftButton)
            && event->type() != QEvent::MouseButtonRelease)
            return false;
        // Mouse events made from touch are already seen as touch.
        if (me->source() != Qt::MouseEventNotSynthesized && m_source == Source::Touch)
            return false;
        if (m_source == Source::Touch)
            return false;
    } else if (m_source == Source::Mouse) {
        return false;
    }

    const QEventPoint *point = nullptr;
    if (isMouse) {
        point = &event->point(0);
    } else if (m_source == Source::Touch) {
        // Only the finger that began the gesture counts; an event without its id yields null and
        // is left to the child.
        point = event->pointById(m_touchId);
    } else {
        for (const QEventPoint &p : event->points()) {
            if (p.state() == QEventPoint::Pressed) {
                point = &p;
                break;
            }
        }
    }
    if (!point)
        return false;
    // The event may have been addressed to a child, so scene coordinates are mapped into this item
    // to keep positions comparable.
    const QPointF pos = mapFromScene(point->scenePosition());

    switch (point->state()) {
    case QEventPoint::Pressed:
        if (m_source != Source::None)
            return false;
        if (!m_logic->press(pos.x()))
            return false; // during an animation the pages keep their presses
        m_source = isMouse ? Source::Mouse : Source::Touch;
        m_touchId = point->id();
        m_pressPos = pos;
        m_stolen = false;
        return false;
    case QEventPoint::Updated: {
        if (m_source == Source::None)
            return false;
        m_logic->move(pos.x(), pos.y());
        // The logic can end the drag by itself during move(), so its state is read again after the
        // call.
        if (!m_logic->isInteracting()) {
            // Left the rectangle: the drag has ended; whoever holds the pointer keeps it.
            const bool stolen = m_stolen;
            m_source = Source::None;
            return stolen;
        }
        if (!m_stolen && child) {
            // A child that asked to keep its grab, as a slider may, is never robbed of the
            // pointer; the logic still gets the moves.
            const bool keeps = isMouse ? child->keepMouseGrab() : child->keepTouchGrab();
            // With a drag distance of 10 and a press at x = 100, a move to 110 leaves the pointer
            // with the child and 111 takes it.
            if (!keeps && std::abs(pos.x() - m_pressPos.x()) > QGuiApplication::styleHints()->startDragDistance()) {
                // Set before the grab: taking it sends the child an ungrab, which the filter above
                // would otherwise treat as a loss to someone else and cancel the drag.
                m_stolen = true;
                event->setExclusiveGrabber(*point, this);
            }
        }
        return m_stolen;
    }
    case QEventPoint::Released: {
        if (m_source == Source::None)
            return false;
        // Copied before the reset, because a release that ends a stolen drag must still be kept
        // from the child.
        const bool stolen = m_stolen;
        m_source = Source::None;
        m_stolen = false;
        m_logic->release();
        return stolen;
    }
    default:
        return false;
    }
}

void SwipeFilter::stop()
{
    m_source = Source::None;
    m_stolen = false;
    if (m_logic)
        m_logic->cancel();
}

void SwipeFilter::mousePressEvent(QMouseEvent *event)
{
    // Nothing on the page took the press: it is ours (it may already have
    // been watched on its way to a page that did not want it).
    if (m_source == Source::None)
        handle(event, nullptr);
    if (m_source == Source::Mouse)
        event->accept();
    else
        event->ignore();
}

void SwipeFilter::mouseMoveEvent(QMouseEvent *event)
{
    handle(event, nullptr);
    event->accept();
}

void SwipeFilter::mouseReleaseEvent(QMouseEvent *event)
{
    handle(event, nullptr);
    event->accept();
}

void SwipeFilter::mouseUngrabEvent()
{
    if (m_source == Source::Mouse)
        stop();
}

void SwipeFilter::touchEvent(QTouchEvent *event)
{
    if (event->type() == QEvent::TouchCancel) {
        if (m_source == Source::Touch)
            stop();
        return;
    }
    // Noted before handle(), since a release resets m_source and the event would then look like
    // someone else's.
    const bool ours = m_source == Source::Touch;
    if (ours || m_source == Source::None)
        handle(event, nullptr);
    if (ours || m_source == Source::Touch)
        event->accept();
    else
        event->ignore();
}

void SwipeFilter::touchUngrabEvent()
{
    if (m_source == Source::Touch)
        stop();
}

void SwipeFilter::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Hidden, removed from its window or disabled, the item may get no release, so an open gesture
    // is cancelled here.
    const bool gone = (change == ItemVisibleHasChanged && !value.boolValue)
                      || (change == ItemSceneChange && !value.window)
                      || (change == ItemEnabledHasChanged && !value.boolValue);
    if (gone && m_source != Source::None)
        stop();
}
