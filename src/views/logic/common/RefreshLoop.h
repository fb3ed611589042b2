#pragma once

#include <QDateTime>
#include <QObject>
#include <functional>

class Timer;

// The ten-second refresh of the locations list, shared by every screen that
// keeps it fresh while on display (the locations screen, the phone control
// screen). Runs over the clock layer, so tests move time by hand.
//
// The owner drives it:
//   resume()   the screen or the application became active (or an edit
//              ended): the loop runs; data 11,000 ms or older (whole seconds
//              above 10) are refreshed at once, younger data start the timer.
//              Returns Stale when it tried to refresh, Fresh when it started
//              the timer, Background when the application is in the
//              background (nothing runs; resume again on its return).
//   pause()    the screen or the application stopped being active, or an
//              edit began: timer stopped, the in-flight mark cleared (a request
//              already sent is not withdrawn; its answer still arrives).
//   start()    a tick, a tap on the refresh mark, a retry: refused while a
//              refresh of this loop is in flight or while the refusal hook
//              says no; otherwise the timer stops, inFlight() turns true and
//              the starter runs. Returns whether a refresh started.
//   finished() call on the refresh's success and fault alike: inFlight()
//              turns false and, while the loop runs, the timer starts again,
//              so refreshes are 10,000 ms apart from completion.
//
// setRefusal(fn): fn() true holds every start (a control screen's edit
// state, the tablet host's pending change). Ticks still come and do nothing.
// setStarter(fn): what asks for the refresh (Locations::performRefresh by
// default; tests count calls instead).
// inFlightChanged() comes before the starter runs, so a spinner shows
// before any answer can arrive.
class RefreshLoop : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool inFlight READ inFlight NOTIFY inFlightChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
public:
    static constexpr int IntervalMs = 10000;
    static constexpr int StaleAfterMs = 11000;

    enum class Resumed { Background, Stale, Fresh };

    explicit RefreshLoop(QObject *parent = nullptr);
    ~RefreshLoop() override;

    void setStarter(std::function<void()> starter) { m_starter = std::move(starter); }
    void setRefusal(std::function<bool()> refusal) { m_refusal = std::move(refusal); }

    Resumed resume();
    // What resume() would do now, doing nothing.
    Resumed resumeWouldBe() const;
    void pause();
    bool start();
    void finished();

    // Whether start() would start a refresh now.
    bool canStart() const;
    bool inFlight() const { return m_inFlight; }
    // Between resume() and pause(): the timer may run.
    bool isRunning() const { return m_running; }
    bool timerActive() const;

    // Whether a refresh of any loop of the process is in flight: a screen
    // without a loop of its own (the tablet control screen) refuses edits
    // its host's refresh answer would overwrite.
    static bool anyInFlight();

    // Data stamped at `last` need a refresh at `now`: whole seconds of age
    // above 10, or no stamp at all.
    static bool isStale(const QDateTime &last, const QDateTime &now);

signals:
    void inFlightChanged();
    void runningChanged();

private:
    void setInFlight(bool on);
    void setRunning(bool on);

    Timer *m_timer;
    std::function<void()> m_starter;
    std::function<bool()> m_refusal;
    bool m_inFlight = false;
    bool m_running = false;
};
