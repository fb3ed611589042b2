#include "components/BackKey.h"
#include "utils/AppLifecycle.h"
#include "utils/EventChannel.h"
#include "views/logic/common/MessageScreenLogic.h"
#include "views/logic/common/ScreenLogic.h"

#include <QtTest>

namespace {
class ProbeScreen : public ScreenLogic
{
public:
    explicit ProbeScreen(EventChannel *channel)
    {
        listen(channel, [this](const QString &name) { log << QStringLiteral("event:") + name; });
    }
    QStringList log;

protected:
    void onActivated() override { log << QStringLiteral("activated"); }
    void onDeactivated() override { log << QStringLiteral("deactivated"); }
    void onApplicationActivated() override { log << QStringLiteral("app-activated"); }
    void onApplicationDeactivated() override { log << QStringLiteral("app-deactivated"); }
};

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
        QTest::newRow("busy, idle, idle") << QStringList{"busy", "idle", "idle"} << 2 << 0 << false << false << "";
        QTest::newRow("idle when idle") << QStringList{"idle"} << 0 << 0 << false << false << "";
        QTest::newRow("message, OK") << QStringList{"show:A", "ok"} << 0 << 2 << false << false << "A";
        QTest::newRow("OK with none open") << QStringList{"ok"} << 0 << 0 << false << false << "";
        QTest::newRow("OK twice") << QStringList{"show:A", "ok", "ok"} << 0 << 2 << false << false << "A";
        QTest::newRow("second message replaces the text") << QStringList{"show:A", "show:B"} << 0 << 2 << false << true << "B";
        QTest::newRow("message while busy") << QStringList{"busy", "show:A", "idle"} << 2 << 1 << false << true << "A";
    }
    void messagesAndBusyNotifyOnlyRealChanges()
    {
        QFETCH(QStringList, steps);
        ProbeMessages screen;
        QSignalSpy loadingSpy(&screen, &MessageScreenLogic::loadingChanged);
        QSignalSpy alertSpy(&screen, &MessageScreenLogic::alertChanged);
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
        connect(&channel, &EventChannel::fired, &screen, [&](const QString &name) {
            if (name == QLatin1String("first"))
                screen.setScreenActive(false);
        }, Qt::DirectConnection);
        channel.fire(QStringLiteral("first"));
        channel.fire(QStringLiteral("second"));
        QCOMPARE(screen.log, (QStringList{"activated", "event:first", "deactivated"}));
    }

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
            QObject gone;
            back->addListener(&gone);
        }
        int unhandled = 0;
        connect(back, &BackKey::unhandled, this, [&] { ++unhandled; });
        QVERIFY(!back->press());
        QCOMPARE(unhandled, 1);
    }
};

QTEST_GUILESS_MAIN(TestScreenLogic)
#include "tst_screenlogic.moc"
