#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>

class QTimer;
class Timer;

// Source of the current time and driver of every Timer. The system clock uses
// real QTimers; a test installs a ManualClock and moves time by hand, so rules
// like "ten seconds from completion" are checked without sleeping.
class Clock
{
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;
    // Monotonic milliseconds; only differences mean anything.
    virtual qint64 elapsedMs() const = 0;

    static Clock &current();
    // Installs a clock (nullptr restores the system clock). Not owned.
    static void install(Clock *clock);

protected:
    friend class Timer;
    virtual void timerStarted(Timer *timer) = 0;
    virtual void timerStopped(Timer *timer) = 0;
};

// A repeating or single-shot timer driven by the installed clock.
class Timer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(bool singleShot READ isSingleShot WRITE setSingleShot)
    Q_PROPERTY(bool running READ isActive NOTIFY runningChanged)
public:
    explicit Timer(QObject *parent = nullptr);
    Timer(int intervalMs, bool singleShot, QObject *parent = nullptr);
    ~Timer() override;

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool isSingleShot() const { return m_singleShot; }
    void setSingleShot(bool s) { m_singleShot = s; }
    bool isActive() const { return m_active; }

    // Starts (or restarts from zero).
    Q_INVOKABLE void start();
    Q_INVOKABLE void start(int intervalMs);
    Q_INVOKABLE void stop();

    // Calls fn once after ms on the installed clock; the call is dropped if
    // context is destroyed first.
    static void singleShotCall(int ms, QObject *context, std::function<void()> fn);

    // Used by clocks.
    qint64 dueAt() const { return m_dueAt; }
    void fire();

signals:
    void timeout();
    void runningChanged();

private:
    friend class SystemClock;
    friend class ManualClock;
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_active = false;
    qint64 m_dueAt = 0;
    QTimer *m_qtimer = nullptr;
    Clock *m_clock = nullptr;
};

// Time that moves only when a test says so. Installs itself on construction
// and restores the system clock on destruction.
class ManualClock : public Clock
{
public:
    explicit ManualClock(const QDateTime &start = QDateTime(QDate(2027, 1, 1), QTime(9, 0), Qt::UTC));
    ~ManualClock() override;

    QDateTime now() const override;
    qint64 elapsedMs() const override { return m_elapsed; }

    // Moves time forward, firing every due timer in due order.
    void advance(qint64 ms);
    int activeTimerCount() const;

protected:
    void timerStarted(Timer *timer) override;
    void timerStopped(Timer *timer) override;

private:
    QDateTime m_start;
    qint64 m_elapsed = 0;
    QList<QPointer<Timer>> m_timers;
};
