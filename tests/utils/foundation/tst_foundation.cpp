/*
 * Checks timers on virtual time, event delivery and endpoint settings. The timer tests create a
 * ManualClock, start timers and call advance(), which runs due timeouts before it returns, so
 * results are compared right after it. Config is static and shared by the tests, so it is reset
 * before each one.
 */
#include "utils/Clock.h"
#include "utils/Config.h"
#include "utils/EventChannel.h"

#include <QtTest>

class TestFoundation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test also runs this before each data row, so an endpoint accepted in one row is not the
    // next row's starting value.
    void init() { Config::resetForTest(); }

    void channelDeliversBeforeFireReturns()
    {
        EventChannel channel;
        QStringList heard;
        // No event loop runs before the comparison, so delivery has to happen inside fire(). The
        // name check keeps the nested call from recursing.
        connect(&channel, &EventChannel::fired, this, [&](const QString &name, QObject *) {
            heard << name;
            if (name == QLatin1String("outer"))
                channel.fire(QStringLiteral("inner"));
        });
        channel.fire(QStringLiteral("outer"));
        QCOMPARE(heard, (QStringList{"outer", "inner"}));
    }

    void manualClockFiresInDueOrder()
    {
        ManualClock clock;
        QStringList fired;
        Timer repeating(10000, false);
        Timer once(500, true);
        connect(&repeating, &Timer::timeout, this, [&] { fired << QStringLiteral("tick@%1").arg(clock.elapsedMs()); });
        connect(&once, &Timer::timeout, this, [&] { fired << QStringLiteral("once@%1").arg(clock.elapsedMs()); });
        repeating.start();
        clock.advance(9999);
        QVERIFY(fired.isEmpty());
        once.start();
        // Time goes from 9999 to 20000, and once is due at 9999 + 500 = 10499. The slots read
        // elapsedMs() as they run, so the clock must stand at each due time, not already at 20000.
        clock.advance(10001);
        QCOMPARE(fired, (QStringList{"tick@10000", "once@10499", "tick@20000"}));
        QVERIFY(!once.isActive());
        QVERIFY(repeating.isActive());
    }

    void restartCountsFromZero()
    {
        ManualClock clock;
        int ticks = 0;
        Timer t(10000, false);
        connect(&t, &Timer::timeout, this, [&] { ++ticks; });
        t.start();
        clock.advance(6000);
        t.stop();
        clock.advance(60000);
        QCOMPARE(ticks, 0);
        // The 6000 ms before stop() do not count: the next tick comes a full 10000 ms after this
        // start.
        t.start();
        clock.advance(9999);
        QCOMPARE(ticks, 0);
        clock.advance(1);
        QCOMPARE(ticks, 1);
    }

    void timerStoppedInsideAnotherTimersTimeout()
    {
        ManualClock clock;
        Timer a(100, true), b(100, true);
        int bFired = 0;
        connect(&a, &Timer::timeout, this, [&] { b.stop(); });
        connect(&b, &Timer::timeout, this, [&] { ++bFired; });
        a.start();
        b.start();
        // Both are due at 100; a was started first, so its slot stops b before b's turn.
        clock.advance(1000);
        QCOMPARE(bFired, 0);
    }

    void singleShotCallDroppedWithItsContext()
    {
        ManualClock clock;
        int calls = 0;
        {
            // Destroyed before time moves, so its pending call is dropped and calls ends at 1, not
            // 2.
            QObject context;
            Timer::singleShotCall(250, &context, [&] { ++calls; });
        }
        QObject kept;
        Timer::singleShotCall(250, &kept, [&] { ++calls; });
        clock.advance(250);
        QCOMPARE(calls, 1);
    }

    void manualClockNow()
    {
        ManualClock clock(QDateTime(QDate(2027, 1, 1), QTime(9, 0), Qt::UTC));
        clock.advance(11000);
        // 9:00:00 plus 11000 ms; the clock is found through Clock::current() without being passed
        // in.
        QCOMPARE(Clock::current().now(), QDateTime(QDate(2027, 1, 1), QTime(9, 0, 11), Qt::UTC));
    }

    void mobileEndpoint_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("url");
        QTest::newRow("bare host gets https and 9090") << "cloud.example" << true << "https://cloud.example:9090";
        QTest::newRow("host and port") << "cloud.example:8443" << true << "https://cloud.example:8443";
        QTest::newRow("https url") << "https://cloud.example" << true << "https://cloud.example:9090";
        QTest::newRow("http loopback") << "http://127.0.0.1:8080" << true << "http://127.0.0.1:8080";
        QTest::newRow("http localhost") << "http://localhost:8080" << true << "http://localhost:8080";
        QTest::newRow("http ipv6 loopback") << "http://[::1]:8080" << true << "http://[::1]:8080";
        QTest::newRow("http remote refused") << "http://cloud.example" << false << "";
        QTest::newRow("http private address refused") << "http://192.168.1.2:9090" << false << "";
        QTest::newRow("other scheme refused") << "ftp://cloud.example" << false << "";
        QTest::newRow("user info refused") << "https://me:pw@cloud.example" << false << "";
        QTest::newRow("empty refused") << "" << false << "";
    }
    void mobileEndpoint()
    {
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        QFETCH(QString, url);
        // A refused value must leave the stored URL unchanged, so it is read before the setter
        // runs.
        const QUrl before = Config::mobileBaseUrl();
        const QString error = Config::setMobileEndpoint(value);
        QCOMPARE(error.isEmpty(), accepted);
        QCOMPARE(Config::mobileBaseUrl(), accepted ? QUrl(url) : before);
    }

    void webEndpointGetsRestPath()
    {
        QVERIFY(Config::setWebEndpoint(QStringLiteral("http://127.0.0.1:8080")).isEmpty());
        QCOMPARE(Config::webBaseUrl(), QUrl(QStringLiteral("http://127.0.0.1:8080/rest/")));
        // The base needs its trailing slash: resolved() against /rest would give
        // /common/states.json.
        QCOMPARE(Config::webBaseUrl().resolved(QUrl(QStringLiteral("common/states.json"))).path(),
                 QStringLiteral("/rest/common/states.json"));
    }
};

QTEST_GUILESS_MAIN(TestFoundation)
#include "tst_foundation.moc"
