/*
 * Checks the base classes behind the screens: building once, batching change notifications,
 * following the active state, and showing messages and a busy mark. Small probe subclasses expose
 * inherited members or log the hooks they receive, and the tests compare those logs, counters and
 * signal counts with the expected sequence. Application state and back-key listeners sit in shared
 * instances, so init resets both before each test or row. The last two tests use BackKey alone,
 * with plain objects standing for open dialogs.
 */
#include "components/BackKey.h"
#include "utils/AppLifecycle.h"
#include "utils/EventChannel.h"
#include "views/logic/common/MessageScreenLogic.h"
#include "views/logic/common/ScreenLogic.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

namespace {
// Writes its hooks and the events it hears into one log, so a test can check their order relative
// to each other as well as their presence.
class ProbeScreen : public ScreenLogic
{
public:
    explicit ProbeScreen(EventChannel *channel)
    {
        // Subscribes once, at construction, while the screen is still inactive; whether an event
        // is heard then depends on the screen's active state. The channel is declared before the
        // screen in the tests, so it outlives it.
        listen(channel, [this](const QString &name) { log << QStringLiteral("event:") + name; });
    }
    QStringList log;

protected:
    void onActivated() override { log << QStringLiteral("activated"); }
    void onDeactivated() override { log << QStringLiteral("deactivated"); }
    void onApplicationActivated() override { log << QStringLiteral("app-activated"); }
    void onApplicationDeactivated() override { log << QStringLiteral("app-deactivated"); }
};

// A screen with one shown value, counting its builds.
class BuildProbe : public ScreenLogic
{
    Q_OBJECT
    Q_PROPERTY(int value READ value NOTIFY shownChanged)
public:
    using ScreenLogic::ScreenLogic;
    using ScreenLogic::buildOnce;
    int value() const { return m_value; }
    // Goes through set, which compares first: showing 0 on a new probe leaves nothing to tell.
    void show(int v) { set(m_value, v); }
    // Marks the screen as changed without touching m_value, so the next tell notifies although the
    // number is the same.
    void readAfresh() { markShown(); }
    // Sends one notification if something was marked since the last one, otherwise none.
    void tell() { changed(); }
    int builds = 0;

protected:
    void build() override { ++builds; }

private:
    int m_value = 0;
};

// Makes setLoading and showAlert callable from a test, where a real screen would call them on
// itself.
class ProbeMessages : public MessageScreenLogic
{
public:
    using MessageScreenLogic::setLoading;
    using MessageScreenLogic::showAlert;
};
} // namespace

class TestScreenLogic : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        AppLifecycle::resetForTest();
        BackKey::resetForTest();
    }

    // A screen is built once however it is made, and its view hears one
    // notification for a batch of changes, none for a value that stays.
    void buildsOnceAndTellsOnce_data()
    {
        QTest::addColumn<QStringList>("steps");
        // Expected number of build calls. It stays 0 in the rows without "complete" or "build",
        // since constructing the probe in C++ does not build it.
        QTest::addColumn<int>("builds");
        QTest::addColumn<int>("signals");
        QTest::newRow("completed") << QStringList{"complete"} << 1 << 0;
        QTest::newRow("completed twice") << QStringList{"complete", "complete"} << 1 << 0;
        // Both routes share one guard, so the completion that follows an explicit build does
        // nothing more.
        QTest::newRow("built from C++, then completed") << QStringList{"build", "complete"} << 1 << 0;
        QTest::newRow("the same value") << QStringList{"show:0", "tell"} << 0 << 0;
        // Two changes before one tell are merged into a single signal.
        QTest::newRow("two values, one tell") << QStringList{"show:1", "show:2", "tell"} << 0 << 1;
        // The first tell uses up the pending change, so the second has nothing left to send.
        QTest::newRow("nothing to tell") << QStringList{"show:1", "tell", "tell"} << 0 << 1;
        QTest::newRow("read afresh") << QStringList{"afresh", "tell", "tell"} << 0 << 1;
    }
    void buildsOnceAndTellsOnce()
    {
        QFETCH(QStringList, steps);
        BuildProbe screen;
        QSignalSpy spy(&screen, &ScreenLogic::shownChanged);
        for (const QString &step : steps) {
            if (step == QLatin1String("complete"))
                screen.componentComplete();
            else if (step == QLatin1String("build"))
                screen.buildOnce();
            else if (step == QLatin1String("tell"))
                screen.tell();
            else if (step == QLatin1String("afresh"))
                screen.readAfresh();
            else
                screen.show(step.mid(5).toInt());
        }
        QTEST(screen.builds, "builds");
        QTEST(int(spy.count()), "signals");
    }

    // Made by QML, the screen is built when its settings are in, and its
    // bindings follow the base's notification.
    void builtWhenMadeByQml()
    {
        // The type must be registered before setData, because the QML text imports the module by
        // this name.
        qmlRegisterType<BuildProbe>("Probe", 1, 0, "BuildProbe");
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Probe\nQtObject { property BuildProbe probe: BuildProbe {}\n"
                          "property int seen: probe.value }",
                          QUrl());
        // Declared after the engine and the component, so the created objects are destroyed before
        // both.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *probe = root->property("probe").value<BuildProbe *>();
        QVERIFY(probe);
        // Already built here without any call from the test: QML calls componentComplete once the
        // object's properties are set.
        QCOMPARE(probe->builds, 1);
        probe->show(5);
        // The value is 5 in C++ by now, but the binding keeps 0 until the notification makes it
        // read again.
        QCOMPARE(root->property("seen").toInt(), 0);
        probe->tell();
        QCOMPARE(root->property("seen").toInt(), 5);
    }

    // The views open and close the busy pop-up and the message on these
    // signals, so each must fire once per real change and never otherwise.
    void messagesAndBusyNotifyOnlyRealChanges_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("loadingSignals");
        QTest::addColumn<int>("alertSignals");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("alertOpen");
        QTest::addColumn<QString>("alertText");
        QTest::newRow("busy twice") << QStringList{"busy", "busy"} << 1 << 0 << true << false << "";
        // The signals are for idle to busy and busy to idle; the second idle changes nothing.
        QTest::newRow("busy, idle, idle") << QStringList{"busy", "idle", "idle"} << 2 << 0 << false << false << "";
        QTest::newRow("idle when idle") << QStringList{"idle"} << 0 << 0 << false << false << "";
        // Opening and closing give one signal each. The text stays "A" after OK, and only
        // alertOpen tells that the message is gone.
        QTest::newRow("message, OK") << QStringList{"show:A", "ok"} << 0 << 2 << false << false << "A";
        QTest::newRow("OK with none open") << QStringList{"ok"} << 0 << 0 << false << false << "";
        QTest::newRow("OK twice") << QStringList{"show:A", "ok", "ok"} << 0 << 2 << false << false << "A";
        // The message stays open throughout, yet a second signal is due because its text changed.
        QTest::newRow("second message replaces the text") << QStringList{"show:A", "show:B"} << 0 << 2 << false << true << "B";
        // Busy and message are independent: going idle neither closes the message nor adds an
        // alert signal.
        QTest::newRow("message while busy") << QStringList{"busy", "show:A", "idle"} << 2 << 1 << false << true << "A";
    }
    void messagesAndBusyNotifyOnlyRealChanges()
    {
        QFETCH(QStringList, steps);
        ProbeMessages screen;
        QSignalSpy loadingSpy(&screen, &MessageScreenLogic::loadingChanged);
        QSignalSpy alertSpy(&screen, &MessageScreenLogic::alertChanged);
        // A word other than busy, idle or ok is taken as "show:TEXT", with the five characters of
        // the prefix cut off.
        for (const QString &step : steps) {
            if (step == QLatin1String("busy"))
                screen.setLoading(true);
            else if (step == QLatin1String("idle"))
                screen.setLoading(false);
            else if (step == QLatin1String("ok"))
                screen.onAlertAccept();
            else
                screen.showAlert(step.mid(5));
        }
        QTEST(int(loadingSpy.count()), "loadingSignals");
        QTEST(int(alertSpy.count()), "alertSignals");
        QTEST(screen.loading(), "loading");
        QTEST(screen.alertOpen(), "alertOpen");
        QTEST(screen.alertText(), "alertText");
    }

    // Events fired while the screen is inactive are dropped, not kept: "before" does not turn up
    // once the screen is activated.
    void hearsOnlyWhileActive()
    {
        EventChannel channel;
        ProbeScreen screen(&channel);
        channel.fire(QStringLiteral("before"));
        screen.setScreenActive(true);
        channel.fire(QStringLiteral("during"));
        screen.setScreenActive(false);
        channel.fire(QStringLiteral("after"));
        QCOMPARE(screen.log, (QStringList{"activated", "event:during", "deactivated"}));
    }

    void unsubscribingInsideAHandlerStopsTheRest()
    {
        EventChannel channel;
        ProbeScreen screen(&channel);
        screen.setScreenActive(true);
        // Connected after the screen was activated, so the screen's own handler has already logged
        // "first" when this one runs. The direct connection makes the deactivation happen while
        // the channel is still firing.
        connect(&channel, &EventChannel::fired, &screen, [&](const QString &name) {
            if (name == QLatin1String("first"))
                screen.setScreenActive(false);
        }, Qt::DirectConnection);
        channel.fire(QStringLiteral("first"));
        channel.fire(QStringLiteral("second"));
        QCOMPARE(screen.log, (QStringList{"activated", "event:first", "deactivated"}));
    }

    // Leaving and returning to the application calls only the two application hooks; the shown
    // screen stays active, so no "deactivated" or second "activated" appears in its log.
    void applicationStateReachesOnlyActiveScreens()
    {
        EventChannel channel;
        ProbeScreen shown(&channel), covered(&channel);
        shown.setScreenActive(true);
        AppLifecycle::instance()->setActive(false);
        AppLifecycle::instance()->setActive(true);
        QCOMPARE(shown.log, (QStringList{"activated", "app-deactivated", "app-activated"}));
        QVERIFY(covered.log.isEmpty());
    }

    // The listener added last is asked first. A press uses its listener up, so the second press
    // reaches the lower one and the third finds none, returns false and emits unhandled.
    void backActsOnceOnTheTopmostDialog()
    {
        BackKey *back = BackKey::instance();
        QObject lower, upper;
        QList<QObject *> consumed;
        int unhandled = 0;
        connect(back, &BackKey::consumedBy, this, [&](QObject *o) { consumed << o; });
        connect(back, &BackKey::unhandled, this, [&] { ++unhandled; });

        back->addListener(&lower);
        back->addListener(&upper);
        QVERIFY(back->press());
        QCOMPARE(consumed, (QList<QObject *>{&upper}));
        QVERIFY(back->press());
        QCOMPARE(consumed, (QList<QObject *>{&upper, &lower}));
        QCOMPARE(unhandled, 0);
        QVERIFY(!back->press());
        QCOMPARE(unhandled, 1);
    }

    void removedOrDestroyedListenersDoNotConsume()
    {
        BackKey *back = BackKey::instance();
        QObject closed;
        back->addListener(&closed);
        back->removeListener(&closed);
        {
            // Destroyed at the end of this block while still registered; its entry must vanish
            // with it, or the press below would count as handled.
            QObject gone;
            back->addListener(&gone);
        }
        int unhandled = 0;
        connect(back, &BackKey::unhandled, this, [&] { ++unhandled; });
        QVERIFY(!back->press());
        QCOMPARE(unhandled, 1);
    }
};

// A core application without a window system is enough, because even the QML test creates only
// non-visual objects.
QTEST_GUILESS_MAIN(TestScreenLogic)
#include "tst_screenlogic.moc"
