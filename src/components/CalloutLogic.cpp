/*
 * Works out where a callout's panel and arrow go, and keeps the callout answering Back while it is
 * open. place() stores position, side and arrow together, then signals once. open() and close()
 * pair a signal connection with a registration in the shared BackKey. That registration is used up
 * by each press, so onBackConsumed() renews it before passing the press on.
 */
#include "components/CalloutLogic.h"

#include "components/BackKey.h"

#include <algorithm>

CalloutLogic::CalloutLogic(QObject *parent)
    : QObject(parent)
{
}

CalloutLogic::~CalloutLogic()
{
    // A callout destroyed while open still leaves BackKey here, and emits its closing signals as
    // it does.
    close();
}

bool CalloutLogic::isListening() const
{
    return m_backConnection && BackKey::instance()->isListening(const_cast<CalloutLogic *>(this));
}

void CalloutLogic::setNavigatorDepth(int depth)
{
    if (depth == m_navigatorDepth)
        return;
    m_navigatorDepth = depth;
    emit navigatorDepthChanged();
}

void CalloutLogic::setMargin(qreal m)
{
    if (qFuzzyCompare(m, m_margin))
        return;
    m_margin = m;
    emit placementChanged();
}

void CalloutLogic::setGap(qreal g)
{
    if (qFuzzyCompare(g, m_gap))
        return;
    m_gap = g;
    emit placementChanged();
}

void CalloutLogic::setArrowInset(qreal inset)
{
    if (qFuzzyCompare(inset, m_arrowInset))
        return;
    m_arrowInset = inset;
    emit placementChanged();
}

void CalloutLogic::place(const QRectF &anchor, const QSizeF &panel, const QSizeF &bounds)
{
    const qreal centre = anchor.center().x();
    // A panel wider than the room left between the margins starts at the margin.
    const qreal maxX = std::max(m_margin, bounds.width() - panel.width() - m_margin);
    const qreal x = std::clamp(centre - panel.width() / 2, m_margin, maxX);
    const qreal aboveY = anchor.top() - m_gap - panel.height();
    // Above also wins when neither side has room. With margin 16, gap 14 and a panel 100 high, an
    // anchor top of 130 gives aboveY 16, which just fits.
    const bool above = aboveY >= m_margin || anchor.bottom() + m_gap + panel.height() > bounds.height() - m_margin;
    const qreal y = above ? std::max(m_margin, aboveY) : anchor.bottom() + m_gap;
    // The arrow stays clear of the rounded corners even for an anchor at the very edge.
    const qreal inset = std::min(m_arrowInset, panel.width() / 2);
    // The inset is at most half the panel, so these bounds never cross: a panel 30 wide has its
    // arrow at 15.
    const qreal arrow = std::clamp(centre - x, inset, panel.width() - inset);

    m_position = QPointF(x, y);
    m_above = above;
    m_arrowX = arrow;
    emit placementChanged();
}

void CalloutLogic::open()
{
    if (!m_opened) {
        m_opened = true;
        emit openedChanged();
    }
    BackKey *back = BackKey::instance();
    // A second open() must not connect again, or one press would be answered twice.
    if (!m_backConnection)
        m_backConnection = connect(back, &BackKey::consumedBy, this, &CalloutLogic::onBackConsumed);
    back->addListener(this);
    emit listeningChanged();
}

void CalloutLogic::close()
{
    if (m_backConnection) {
        disconnect(m_backConnection);
        m_backConnection = {};
        BackKey::instance()->removeListener(this);
        emit listeningChanged();
    }
    if (m_opened) {
        m_opened = false;
        emit openedChanged();
    }
}

void CalloutLogic::onBackConsumed(QObject *listener)
{
    if (listener != this)
        return;
    // BackKey has dropped us; an open callout keeps answering Back.
    BackKey::instance()->addListener(this);
    if (m_navigatorDepth > 1)
        emit navigateBack();
    else
        emit backPressed();
}
