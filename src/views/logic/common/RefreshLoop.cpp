/*
 * Alternates between a waiting timer and a refresh in flight: start() stops the timer and
 * finished() sets it going again. Each loop keeps its own mark, and a process-wide count sums them
 * for anyInFlight().
 */
#include "views/logic/common/RefreshLoop.h"

#include "controllers/Locations.h"
#include "utils/AppLifecycle.h"
#include "utils/Clock.h"

RefreshLoop::RefreshLoop(QObject *parent)
    : QObject(parent)
    , m_timer(new Timer(IntervalMs, false, this))
    , m_starter(&Locations::performRefresh)
{
    // The tick stays connected for the loop's life; pause() stops the timer.
    connect(m_timer, &Timer::timeout, this, [this] { start(); });
}

namespace {
int g_inFlight = 0;
} // namespace

RefreshLoop::~RefreshLoop()
{
    // A loop destroyed during its refresh gives back its share; otherwise anyInFlight() would stay
    // true.
    if (m_inFlight)
        --g_inFlight;
}

bool RefreshLoop::anyInFlight()
{
    return g_inFlight > 0;
}

bool RefreshLoop::isStale(const QDateTime &last, const QDateTime &now)
{
    // Whole seconds, cut down: 10,999 ms is 10 and still fresh, 11,000 ms is not.
    return !last.isValid() || last.msecsTo(now) >= StaleAfterMs;
}

RefreshLoop::Resumed RefreshLoop::resumeWouldBe() const
{
    // A loop resumed from the background would poll the cloud from there.
    if (!AppLifecycle::instance()->isActive())
        return Resumed::Background;
    if (isStale(Locations::locationLastUpdate(), Clock::current().now()))
        return Resumed::Stale;
    return Resumed::Fresh;
}

RefreshLoop::Resumed RefreshLoop::resume()
{
    const Resumed how = resumeWouldBe();
    if (how == Resumed::Background)
        return how;
    // Set before start(), so a starter that answers at once finds the loop running when finished()
    // decides about the timer.
    setRunning(true);
    if (how == Resumed::Stale)
        start();
    else if (!m_timer->isActive())
        m_timer->start();
    return how;
}

void RefreshLoop::pause()
{
    setRunning(false);
    m_timer->stop();
    setInFlight(false);
}

bool RefreshLoop::canStart() const
{
    return !m_inFlight && !(m_refusal && m_refusal());
}

bool RefreshLoop::start()
{
    if (!canStart())
        return false;
    // The wait counts from completion: a refresh begun at 0 ms and finished at 3,000 ms puts the
    // next tick at 13,000 ms.
    m_timer->stop();
    setInFlight(true);
    if (m_starter)
        m_starter();
    return true;
}

void RefreshLoop::finished()
{
    setInFlight(false);
    // An answer arriving after pause() or in the background must not set the timer going again.
    if (m_running && AppLifecycle::instance()->isActive() && !m_timer->isActive())
        m_timer->start();
}

bool RefreshLoop::timerActive() const
{
    return m_timer->isActive();
}

void RefreshLoop::setInFlight(bool on)
{
    // Repeated calls must not move the shared count, so each loop adds at most one to it.
    if (on == m_inFlight)
        return;
    m_inFlight = on;
    g_inFlight += on ? 1 : -1;
    emit inFlightChanged();
}

void RefreshLoop::setRunning(bool on)
{
    if (on == m_running)
        return;
    m_running = on;
    emit runningChanged();
}
