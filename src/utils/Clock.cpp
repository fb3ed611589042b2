#include "utils/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

class SystemClock : public Clock
{
public:
    SystemClock() { m_elapsed.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 elapsedMs() const override { return m_elapsed.elapsed(); }

protected:
    void timerStarted(Timer *t) override
    {
        if (!t->m_qtimer) {
            t->m_qtimer = new QTimer(t);
            t->m_qtimer->setTimerType(Qt::PreciseTimer);
            QObject::connect(t->m_qtimer, &QTimer::timeout, t, &Timer::fire);
        }
        t->m_qtimer->setSingleShot(t->isSingleShot());
        t->m_qtimer->start(t->interval());
    }
    void timerStopped(Timer *t) override
    {
        if (t->m_qtimer)
            t->m_qtimer->stop();
    }

private:
    QElapsedTimer m_elapsed;
};

namespace {
SystemClock &systemClock()
{
    static SystemClock clock;
    return clock;
}
Clock *g_installed = nullptr;
} // namespace

Clock &Clock::current()
{
    return g_installed ? *g_installed : static_cast<Clock &>(systemClock());
}

void Clock::install(Clock *clock)
{
    g_installed = clock;
}

Timer::Timer(QObject *parent)
    : QObject(parent)
{
}

Timer::Timer(int intervalMs, bool singleShot, QObject *parent)
    : QObject(parent)
    , m_interval(intervalMs)
    , m_singleShot(singleShot)
{
}

Timer::~Timer()
{
    if (m_active && m_clock)
        m_clock->timerStopped(this);
}

void Timer::setInterval(int ms)
{
    m_interval = ms;
}

void Timer::start()
{
    if (m_active && m_clock)
        m_clock->timerStopped(this);
    m_clock = &Clock::current();
    m_dueAt = m_clock->elapsedMs() + m_interval;
    const bool was = m_active;
    m_active = true;
    m_clock->timerStarted(this);
    if (!was)
        emit runningChanged();
}

void Timer::start(int intervalMs)
{
    m_interval = intervalMs;
    start();
}

void Timer::stop()
{
    if (!m_active)
        return;
    m_active = false;
    if (m_clock)
        m_clock->timerStopped(this);
    emit runningChanged();
}

void Timer::fire()
{
    if (!m_active)
        return;
    if (m_singleShot) {
        m_active = false;
        if (m_clock)
            m_clock->timerStopped(this);
        emit runningChanged();
    } else if (m_clock) {
        m_dueAt = m_clock->elapsedMs() + std::max(1, m_interval);
    }
    emit timeout();
}

void Timer::singleShotCall(int ms, QObject *context, std::function<void()> fn)
{
    auto *t = new Timer(ms, true, context);
    QObject::connect(t, &Timer::timeout, t, [t, fn = std::move(fn)] {
        t->deleteLater();
        fn();
    });
    t->start();
}

ManualClock::ManualClock(const QDateTime &start)
    : m_start(start)
{
    Clock::install(this);
}

ManualClock::~ManualClock()
{
    for (const auto &t : std::as_const(m_timers))
        if (t)
            t->m_clock = nullptr;
    if (&Clock::current() == this)
        Clock::install(nullptr);
}

QDateTime ManualClock::now() const
{
    return m_start.addMSecs(m_elapsed);
}

void ManualClock::advance(qint64 ms)
{
    const qint64 target = m_elapsed + ms;
    for (;;) {
        m_timers.removeIf([](const QPointer<Timer> &t) { return t.isNull() || !t->isActive(); });
        Timer *next = nullptr;
        for (const auto &t : std::as_const(m_timers))
            if (t->dueAt() <= target && (!next || t->dueAt() < next->dueAt()))
                next = t;
        if (!next)
            break;
        m_elapsed = std::max(m_elapsed, next->dueAt());
        next->fire();
    }
    m_elapsed = target;
}

int ManualClock::activeTimerCount() const
{
    return int(std::count_if(m_timers.begin(), m_timers.end(),
                             [](const QPointer<Timer> &t) { return t && t->isActive(); }));
}

void ManualClock::timerStarted(Timer *timer)
{
    if (!m_timers.contains(timer))
        m_timers.append(timer);
}

void ManualClock::timerStopped(Timer *)
{
    // Inactive timers are dropped lazily in advance().
}
