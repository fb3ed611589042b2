/*
 * Turns pointer positions and page selections into one value, the strip's x, which is 0 at the
 * first page and negative beyond it. A drag runs from press() through move() to release() or
 * cancel(), and endDrag() picks the page and starts the snap. An animation advances in step(),
 * which starts the frame timer again until the time is up. m_interacting holds selections and
 * resizes off the strip during a drag, and m_animating turns presses away, so drag and animation
 * do not compete.
 */
#include "components/HScrollPanelLogic.h"

#include "utils/Clock.h"

#include <QtMath>

namespace {
constexpr int FrameMs = 16;
}

HScrollPanelLogic::HScrollPanelLogic(QObject *parent)
    : QObject(parent)
    , m_frame(new Timer(FrameMs, true, this))
{
    connect(m_frame, &Timer::timeout, this, &HScrollPanelLogic::step);
}

HScrollPanelLogic::~HScrollPanelLogic() = default;

qreal HScrollPanelLogic::roundHalfUp(qreal v)
{
    // Not floor(v + 0.5): that sum itself rounds, e.g. 0.49999999999999994 to 1.
    const qreal f = std::floor(v);
    // Halves go up for negative values too: -2.5 has floor -3 and remainder 0.5, giving -2.
    return v - f >= 0.5 ? f + 1 : f;
}

void HScrollPanelLogic::setWidth(qreal w)
{
    w = std::max<qreal>(0, w);
    // qFuzzyCompare's tolerance is relative and vanishes at zero; adding 1 keeps it useful there.
    if (qFuzzyCompare(w + 1, m_width + 1))
        return;
    m_width = w;
    emit geometryChanged();
    // Keep the shown page in view when the panel is resized.
    if (!m_interacting) {
        // A running animation aims at a position measured with the old width, so it is dropped and
        // the strip jumps.
        stopAnimation();
        setStripX(targetX(m_selectedIndex));
    }
}

void HScrollPanelLogic::setHeight(qreal h)
{
    if (qFuzzyCompare(h + 1, m_height + 1))
        return;
    m_height = h;
    emit geometryChanged();
}

qreal HScrollPanelLogic::stripWidth() const
{
    return std::max(m_width * m_pageCount, m_width);
}

qreal HScrollPanelLogic::minX() const
{
    // Three pages of width 300 give 300 - 900 = -600, where the last page stands.
    return m_width - stripWidth();
}

qreal HScrollPanelLogic::targetX(int index) const
{
    return index == Unset ? 0 : -index * m_width;
}

void HScrollPanelLogic::setDataProvider(const QJSValue &list)
{
    if (list.strictlyEquals(m_dataProvider))
        return;
    // Comes before the list is stored, so a selectedIndexChanged handler still reads the old
    // provider.
    setSelectedIndex(0);
    m_dataProvider = list;
    disconnect(m_countConnection);
    m_countConnection = {};
    int n = 0;
    if (list.isArray()) {
        n = list.property(QStringLiteral("length")).toInt();
    } else if (QObject *model = list.isQObject() ? list.toQObject() : nullptr) {
        n = model->property("count").toInt();
        // A live model adds and drops pages by itself.
        const int signal = model->metaObject()->indexOfSignal("countChanged()");
        // The signal is looked up by name because the model can be any QObject; without it the
        // count is read just once here.
        if (signal >= 0)
            m_countConnection = connect(model, model->metaObject()->method(signal), this,
                                        metaObject()->method(metaObject()->indexOfSlot("onModelCountChanged()")));
    }
    m_pageCount = std::max(0, n);
    emit dataProviderChanged();
    emit geometryChanged();
}

void HScrollPanelLogic::onModelCountChanged()
{
    if (QObject *model = m_dataProvider.toQObject())
        setPageCount(model->property("count").toInt());
}

void HScrollPanelLogic::setPageCount(int n)
{
    n = std::max(0, n);
    if (n == m_pageCount)
        return;
    m_pageCount = n;
    emit dataProviderChanged();
    emit geometryChanged();
}

void HScrollPanelLogic::setSelectedIndexAtOnce(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
    if (!m_interacting) {
        stopAnimation();
        setStripX(targetX(index));
    }
}

void HScrollPanelLogic::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
    if (!m_interacting)
        animateTo(targetX(index), SelectMs);
}

bool HScrollPanelLogic::isAnimating() const
{
    return m_animating;
}

bool HScrollPanelLogic::press(qreal x)
{
    if (isAnimating() || m_interacting)
        return false;
    m_interacting = true;
    m_eventStartX = m_eventNewX = x;
    // Strip and finger are tracked apart because endDrag() tests the distance of each.
    m_groupStartX = m_groupNewX = m_stripX;
    emit interactingChanged();
    return true;
}

void HScrollPanelLogic::move(qreal x, qreal y)
{
    if (!m_interacting)
        return;
    // Checked before the position is stored, so endDrag() judges the drag by the last point inside
    // the panel.
    if (x < 0 || y < 0 || x > m_width || y > m_height) {
        endDrag();
        return;
    }
    m_eventNewX = x;
    const qreal d = m_eventNewX - m_eventStartX;
    m_groupNewX = roundHalfUp(m_groupStartX + d);
    // From the first page, a finger 50 to the right would put the strip at 50, past the end, so it
    // goes to 5 instead.
    if (m_groupNewX > 0 || m_groupNewX < minX())
        m_groupNewX = roundHalfUp(m_groupStartX + d / 10);
    setStripX(m_groupNewX);
}

void HScrollPanelLogic::release()
{
    if (!m_interacting)
        return;
    // Only the visible strip is clamped: endDrag() still measures m_groupNewX, and the snap starts
    // from the clamped place.
    setStripX(std::clamp(m_stripX, minX(), qreal(0)));
    endDrag();
}

void HScrollPanelLogic::cancel()
{
    if (m_interacting)
        endDrag();
}

void HScrollPanelLogic::endDrag()
{
    m_interacting = false;
    emit interactingChanged();

    int index = 0;
    if (m_pageCount > 0 && m_width <= 0) {
        // Nothing to measure a page by: the selection stays.
        index = std::clamp(m_selectedIndex, 0, m_pageCount - 1);
    } else if (m_pageCount > 0) {
        qreal start = m_groupStartX;
        // 0.2 * 284 comes out a hair above 56.8, so a drag of exactly a fifth
        // of a small phone would spring back without the tolerance.
        const qreal threshold = 0.2 * m_width - 1e-9;
        // Past an end the strip covers a tenth of the finger's way, so the strip's own distance
        // normally falls short there and no page is turned.
        if (std::abs(m_groupNewX - m_groupStartX) >= threshold
            && std::abs(m_eventNewX - m_eventStartX) >= threshold) {
            if (m_groupNewX < m_groupStartX)
                start -= m_width;
            else if (m_groupNewX > m_groupStartX)
                start += m_width;
        }
        // With width 300 and the strip starting at -300, a drag of 70 to the left passes the
        // threshold of 60, start becomes -600 and the index 2.
        index = std::clamp(int(-std::floor(start / m_width)), 0, m_pageCount - 1);
    }
    if (index != m_selectedIndex) {
        m_selectedIndex = index;
        emit selectedIndexChanged();
    }
    emit change();
    // Reads the member, not the local index, because a change() handler may have selected another
    // page.
    animateTo(targetX(m_selectedIndex), SnapMs);
}

void HScrollPanelLogic::setStripX(qreal x)
{
    if (x == m_stripX)
        return;
    m_stripX = x;
    emit stripXChanged();
}

void HScrollPanelLogic::animateTo(qreal to, int ms)
{
    // A running animation stops where it stands; the new one starts there.
    const bool wasRunning = m_animating;
    m_animating = true;
    m_animFrom = m_stripX;
    m_animTo = to;
    m_animMs = ms;
    m_animStart = Clock::current().elapsedMs();
    m_frame->start(std::min(FrameMs, std::max(ms, 0)));
    if (!wasRunning)
        emit animatingChanged();
}

void HScrollPanelLogic::stopAnimation()
{
    if (!m_animating)
        return;
    m_animating = false;
    m_frame->stop();
    emit animatingChanged();
}

void HScrollPanelLogic::step()
{
    // Progress comes from elapsed time, not from counting frames, so late frames do not lengthen
    // the animation.
    const qint64 t = Clock::current().elapsedMs() - m_animStart;
    // The second test also keeps a zero duration away from the division below.
    if (t >= m_animMs || m_animMs <= 0) {
        setStripX(m_animTo);
        stopAnimation();
        return;
    }
    const qreal p = m_easing.valueForProgress(qreal(t) / m_animMs);
    // Halfway through a snap from 0 to -300 the OutCubic curve gives 0.875, so the strip is
    // already at -262.5.
    setStripX(m_animFrom + (m_animTo - m_animFrom) * p);
    // The last frame falls exactly on the end.
    m_frame->start(int(std::min<qint64>(FrameMs, m_animMs - t)));
}
