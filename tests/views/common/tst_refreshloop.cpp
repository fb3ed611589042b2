/*
 * Plays short text scripts against a RefreshLoop and compares the outcome with the values in each
 * row. Before each row init builds a new ManualClock and loop, run turns the steps into calls, and
 * script checks four results: requests sent, the in-flight mark, the timer and what the resume
 * steps returned. The starter hook installed by init only counts, so a request stays out until a
 * done or pause step ends it. Two further tests use starters of their own to check when the mark
 * is raised and what is answered across several loops.
 */
#include "TestSupport.h"

#include "controllers/Locations.h"
#include "utils/AppLifecycle.h"
#include "utils/Clock.h"
#include "views/logic/common/RefreshLoop.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

// The shared refresh loop, driven by scripts of steps over a hand-moved
// clock. Steps (separated by spaces):
//   store       a list is stored now (stamps the data)
//   wait=N      N ms pass (ticks fire)
//   resume pause start done    the loop's operations
//   refuse allow               the refusal hook says no / yes
//   bg fg                      the application leaves / returns
class TestRefreshLoop : public QObject
{
    Q_OBJECT

    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<RefreshLoop> loop;
    int requests = 0;
    bool refusing = false;
    // Answers of the resume steps in script order; script joins them with commas, so a row expects
    // text such as "fresh,stale".
    QStringList resumed;

    void run(const QString &script)
    {
        for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == "store") {
                // The rows depend on when the list is stored, not on what is in it.
                Locations::setLocations(QJsonArray{QJsonObject{{"name", "Home"}, {"equipment", QJsonArray()}}});
            } else if (step.startsWith("wait=")) {
                // The prefix "wait=" is five characters long, so "wait=10999" advances the clock
                // by 10999 ms.
                clock->advance(step.mid(5).toLongLong());
            } else if (step == "resume") {
                switch (loop->resume()) {
                case RefreshLoop::Resumed::Background: resumed << "background"; break;
                case RefreshLoop::Resumed::Stale: resumed << "stale"; break;
                case RefreshLoop::Resumed::Fresh: resumed << "fresh"; break;
                }
            } else if (step == "pause") {
                loop->pause();
            } else if (step == "start") {
                loop->start();
            } else if (step == "done") {
                loop->finished();
            } else if (step == "refuse" || step == "allow") {
                // One assignment serves both words: "refuse" gives true and "allow" gives false.
                // The hook set in init reads this member at each call, so a change takes effect in
                // the middle of a script.
                refusing = step == "refuse";
            } else if (step == "bg" || step == "fg") {
                AppLifecycle::instance()->setActive(step == "fg");
            } else {
                // QFAIL marks the row as failed and returns from run, so the steps after a
                // misspelt one are not played.
                QFAIL(qPrintable("unknown step " + step));
            }
        }
    }

private slots:
    void init()
    {
        // Shared state is reset before the clock and loop are made, so data stored by one row
        // cannot make the next one look fresh.
        TestSupport::resetAll();
        clock = std::make_unique<ManualClock>();
        loop = std::make_unique<RefreshLoop>();
        requests = 0;
        refusing = false;
        resumed.clear();
        loop->setStarter([this] { ++requests; });
        loop->setRefusal([this] { return refusing; });
    }
    void cleanup()
    {
        // The loop goes before the clock, the reverse of the order in init, so it never outlives
        // the clock it was made under.
        loop.reset();
        clock.reset();
    }

    void script_data()
    {
        QTest::addColumn<QString>("script");
        // Total starter calls over the whole script, not the number still out.
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("inFlight");
        QTest::addColumn<bool>("timer");
        QTest::addColumn<QString>("resumes");

        // Activation age: whole seconds above 10.
        QTest::newRow("fresh data start the timer") << "store resume" << 0 << false << true << "fresh";
        // 10,999 ms is 10 whole seconds, which is not above 10; one more millisecond makes 11 and
        // the next row turns stale.
        QTest::newRow("10,999 ms old is fresh") << "store wait=10999 resume" << 0 << false << true << "fresh";
        QTest::newRow("11,000 ms old refreshes at once") << "store wait=11000 resume" << 1 << true << false << "stale";
        QTest::newRow("no data yet refreshes at once") << "resume" << 1 << true << false << "stale";
        // The tick still comes 10,000 ms after the first resume (4000 + 6000). Had the second
        // resume restarted the timer, the tick would fall at 14,000 ms and the row would count no
        // request.
        QTest::newRow("resume twice keeps one timer")
            << "store resume wait=4000 resume wait=6000" << 1 << true << false << "fresh,fresh";

        // Ten seconds from completion, never two in flight.
        QTest::newRow("tick after 10,000 ms") << "store resume wait=9999" << 0 << false << true << "fresh";
        QTest::newRow("tick starts a refresh") << "store resume wait=10000" << 1 << true << false << "fresh";
        // Neither 45 seconds of waiting nor an explicit start adds a request while the first is
        // unanswered; the timer is off meanwhile.
        QTest::newRow("no second request while one is out")
            << "store resume wait=10000 wait=45000 start" << 1 << true << false << "fresh";
        // The request leaves at 10,000 ms and is answered at 13,000, so the next tick is due at
        // 23,000. This script stops at 22,999.
        QTest::newRow("next tick counts from completion")
            << "store resume wait=10000 wait=3000 done wait=9999" << 1 << false << true << "fresh";
        QTest::newRow("second refresh 10,000 ms after the first ended")
            << "store resume wait=10000 wait=3000 done wait=10000" << 2 << true << false << "fresh";

        // The refusal hook holds every start; ticks keep coming.
        QTest::newRow("refused ticks do nothing")
            << "store resume refuse wait=30000 start" << 0 << false << true << "fresh";
        // The tick at 30,000 ms is refused and "allow" sends nothing by itself; the request goes
        // out with the tick at 40,000.
        QTest::newRow("allowed again at the next tick")
            << "store resume refuse wait=30000 allow wait=10000" << 1 << true << false << "fresh";
        // The answer is still "stale", because it reports the age of the data and not whether a
        // request went out. No timer runs afterwards either.
        QTest::newRow("stale resume while refused starts nothing")
            << "store wait=11000 refuse resume" << 0 << false << false << "stale";

        // Pause, and only while the application is active.
        QTest::newRow("pause stops the ticks") << "store resume pause wait=60000" << 0 << false << false << "fresh";
        QTest::newRow("pause clears the in-flight mark")
            << "store wait=11000 resume pause" << 1 << false << false << "stale";
        QTest::newRow("an answer after pause starts no timer")
            << "store wait=11000 resume pause done wait=60000" << 1 << false << false << "stale";
        // A start needs no earlier resume, but its completion arms the timer only for a loop that
        // was resumed.
        QTest::newRow("a tap while paused refreshes once")
            << "store start done wait=60000" << 1 << false << false << "";
        // The background answer wins over the age: data 11,000 ms old would otherwise be "stale".
        QTest::newRow("resume in the background runs nothing")
            << "store wait=11000 bg resume wait=60000" << 0 << false << false << "background";
        QTest::newRow("an answer in the background starts no timer")
            << "store wait=11000 resume bg done wait=60000" << 1 << false << false << "stale";
        QTest::newRow("resume on return checks the age")
            << "store resume bg pause wait=11000 fg resume" << 1 << true << false << "fresh,stale";
    }
    void script()
    {
        QFETCH(QString, script);
        QFETCH(int, requests);
        QFETCH(bool, inFlight);
        QFETCH(bool, timer);
        QFETCH(QString, resumes);
        run(script);
        // The local variable fetched from the row hides the member of the same name, so this-> is
        // needed to reach the counter.
        QCOMPARE(this->requests, requests);
        QCOMPARE(loop->inFlight(), inFlight);
        QCOMPARE(loop->timerActive(), timer);
        QCOMPARE(resumed.join(','), resumes);
    }

    // A view binds a spinner to inFlight: it must show before the request
    // goes out, so an answer that comes at once still finds it shown.
    void inFlightShownBeforeTheRequest()
    {
        // The signal is expected once when the mark goes up and once when it comes down.
        QSignalSpy changes(loop.get(), &RefreshLoop::inFlightChanged);
        bool shownAtRequest = false;
        loop->setStarter([&] { shownAtRequest = loop->inFlight(); });
        QVERIFY(loop->start());
        QVERIFY(shownAtRequest);
        QCOMPARE(changes.count(), 1);
        loop->finished();
        QCOMPARE(changes.count(), 2);
    }

    // A screen without a loop of its own asks whether any loop's refresh is
    // out; a loop paused, answered or destroyed mid-flight no longer counts.
    void anyInFlight_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("answered") << "done";
        QTest::newRow("paused") << "pause";
        QTest::newRow("destroyed") << "destroy";
    }
    void anyInFlight()
    {
        QFETCH(QString, ending);
        auto other = std::make_unique<RefreshLoop>();
        other->setStarter([] {});
        // Must be false before anything starts; a refresh left over from an earlier test would
        // show here.
        QVERIFY(!RefreshLoop::anyInFlight());
        QVERIFY(loop->start());
        QVERIFY(other->start());
        QVERIFY(RefreshLoop::anyInFlight());
        // Ending one of two refreshes must not clear the shared answer: the other loop is still
        // out until the row's own ending is applied.
        loop->finished();
        QVERIFY(RefreshLoop::anyInFlight());
        if (ending == "done")
            other->finished();
        else if (ending == "pause")
            other->pause();
        else
            other.reset();
        QVERIFY(!RefreshLoop::anyInFlight());
    }
};

QTEST_GUILESS_MAIN(TestRefreshLoop)
#include "tst_refreshloop.moc"
