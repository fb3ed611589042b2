/*
 * Runs the thermostat frame's logic without a window and checks it through its getters, its
 * popFrame signal and the application's event channel. Each test fills the global Locations store
 * and builds a frame through show(), then drives it with clicks, fired events, Back presses or
 * injected server answers. Locations, AppEvents and BackKey are global and outlive a test, so
 * init() resets and listens before each data row, and cleanup() drops the listener and the frame
 * after it. Where a test has a _data function, its rows carry both the action to take and the
 * result to expect.
 */
#include "PartSpies.h"
#include "TestSupport.h"
#include "ThermostatTestData.h"

#include "components/BackKey.h"
#include "controllers/Locations.h"
#include "utils/Clock.h"
#include "utils/Clock.h"
#include "utils/EventChannel.h"
#include "views/logic/thermostat/ThermostatControlViewLogic.h"
#include "views/logic/thermostat/ThermostatViewLogic.h"

#include <QSignalSpy>
#include <QTest>

using namespace ThermostatTestData;

// The thermostat screen's frame: tabs by the thermostat's state, the messages
// mode of the phone's action bar, the location switcher, home, Back and the
// offline overlay.
class TestThermostatView : public QObject
{
    Q_OBJECT

    std::unique_ptr<ThermostatViewLogic> frame;
    // Holds just cancel_messages and accept_messages, in the order fired; the listener in init()
    // filters out other names.
    QStringList appEvents;
    // Kept because the test object outlives each test: Qt would not cut this connection by itself,
    // and the next init() adds another one.
    QMetaObject::Connection appListener;
    // Counts calls of the refresh starter that show() installs. homeWaitsForRetry() reads it after
    // one retry and expects 1, so activating a frame on a filled account must not start a refresh
    // of its own.
    int refreshes = 0;

    // The store is filled before the frame is built, so the frame starts from data instead of from
    // a change. The refresh starter goes in before setScreenActive(), so a refresh started by
    // activation would be counted too. When it is called again within one test, the new frame is
    // built before the old one is destroyed, and the old one still hears the setLocations() call.
    void show(const QJsonArray &list = account(), bool tablet = false)
    {
        Locations::setLocations(list);
        frame = std::make_unique<ThermostatViewLogic>(tablet, nullptr);
        frame->setRefreshStarterForTest([this] { ++refreshes; });
        frame->setScreenActive(true);
    }
    // Fires on the same channel that init() listens to, so a cancel or accept name sent this way
    // would land in appEvents as well.
    void app(const char *name) { AppEvents::events()->fire(QString::fromLatin1(name)); }

private slots:
    void init()
    {
        // The reset comes before the connect below, so nothing it fires can reach appEvents.
        TestSupport::resetAll();
        appEvents.clear();
        refreshes = 0;
        appListener = connect(AppEvents::events(), &EventChannel::fired, this, [this](const QString &name) {
            if (name == QLatin1String("cancel_messages") || name == QLatin1String("accept_messages"))
                appEvents << name;
        });
    }
    void cleanup()
    {
        disconnect(appListener);
        // Destroyed here and not at the next show(), so the frame is gone when the next init()
        // resets the global state it listens to.
        frame.reset();
    }

    void tabsFollowState_data()
    {
        QTest::addColumn<QJsonValue>("state");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("idle") << QJsonValue(0) << true;
        QTest::newRow("heating") << QJsonValue(1) << true;
        QTest::newRow("offline") << QJsonValue(-1) << false;
        // Undefined marks a missing key: the test leaves "state" out for this row, while the null
        // row below really inserts a JSON null. Both must count as offline, like -1.
        QTest::newRow("no state") << QJsonValue(QJsonValue::Undefined) << false;
        QTest::newRow("null state") << QJsonValue(QJsonValue::Null) << false;
    }
    void tabsFollowState()
    {
        QFETCH(QJsonValue, state);
        QFETCH(bool, enabled);
        // Each row runs for the phone and for the tablet frame, with the same expectations for
        // both.
        for (const bool tablet : {false, true}) {
            show(account(), tablet);
            frame->tabClicked(2);
            QCOMPARE(frame->tabs()->current(), 2);
            QJsonObject t = thermostat(1);
            // Removed first, so the "no state" row tests a record without the key and not the
            // state that thermostat(1) came with.
            t.remove("state");
            if (!state.isUndefined())
                t.insert("state", state);
            Locations::setLocations({location("Home", {t})});
            QCOMPARE(frame->tabs()->enabled(), enabled);
            // Going offline throws the user back from tab 2 to tab 0; a change between online
            // states leaves tab 2 selected.
            QCOMPARE(frame->tabs()->current(), enabled ? 2 : 0);
            // A click on disabled tabs must be ignored: in the offline rows the current tab stays
            // 0, in the others it moves to 1.
            frame->tabClicked(1);
            QCOMPARE(frame->tabs()->current(), enabled ? 1 : 0);
            // Back online: enabled again, and the control tab stays.
            Locations::setLocations(account());
            QVERIFY(frame->tabs()->enabled());
            QCOMPARE(frame->tabs()->current(), enabled ? 1 : 0);
        }
    }

    void alertCountOfSelected()
    {
        QJsonObject t = thermostat(2);
        t["alerts"] = QJsonArray{QJsonObject{{"text", "a"}}, QJsonObject{{"text", "b"}}};
        show({location("Home", {thermostat(1), t})});
        // The count belongs to the selected thermostat, not to the whole location: 0 for the first
        // one although the second has two alerts.
        QCOMPARE(frame->tabs()->alertCount(), 0);
        Locations::setEquipmentSelectedIndex(1);
        QCOMPARE(frame->tabs()->alertCount(), 2);
    }

    // ---- messages mode

    void messagesMode_data()
    {
        QTest::addColumn<QString>("leave");
        // What must be raised by leaving alone. Only the close button and Back cancel; the other
        // three ways end the mode without any cancel or accept event.
        QTest::addColumn<QStringList>("raised");
        QTest::newRow("close button") << "close" << QStringList{"cancel_messages"};
        QTest::newRow("Back") << "back" << QStringList{"cancel_messages"};
        QTest::newRow("sent") << "close_messages" << QStringList{};
        QTest::newRow("tab change") << "tab" << QStringList{};
        QTest::newRow("thermostat goes offline") << "offline" << QStringList{};
    }
    void messagesMode()
    {
        QFETCH(QString, leave);
        QFETCH(QStringList, raised);
        show();
        QSignalSpy pops(frame.get(), &ThermostatViewLogic::popFrame);
        frame->tabClicked(1);
        app("show_messages");
        // Fired twice on purpose: a repeat must neither toggle the mode off nor need a second
        // leave, as the single leave further down shows.
        app("show_messages");
        QVERIFY(frame->messagesMode());
        QCOMPARE(frame->title(), QString("Send Message"));
        frame->sendClicked();
        // Send only raises accept_messages. The mode lasts until close_messages arrives, which the
        // "sent" row fires.
        QVERIFY(frame->messagesMode());
        QCOMPARE(appEvents, QStringList({"accept_messages"}));
        // Emptied so that the later comparison with raised covers the leaving step and not the
        // send.
        appEvents.clear();

        if (leave == QLatin1String("close"))
            frame->closeClicked();
        else if (leave == QLatin1String("back"))
            BackKey::instance()->press();
        else if (leave == QLatin1String("close_messages"))
            app("close_messages");
        else if (leave == QLatin1String("tab"))
            frame->tabClicked(0);
        else
            Locations::setLocations({location("Home", {with(thermostat(1), {{"state", -1}})})});

        QVERIFY(!frame->messagesMode());
        QCOMPARE(frame->title(), QString("Home"));
        QCOMPARE(appEvents, raised);
        // Leaving the mode never closes the screen, not even by Back: the press is used up by the
        // mode.
        QCOMPARE(pops.size(), 0);
        // Outside messages mode Back goes to the navigator, which pops the frame.
        QSignalSpy unhandled(BackKey::instance(), &BackKey::unhandled);
        BackKey::instance()->press();
        QCOMPARE(unhandled.size(), 1);
    }

    // ---- location switcher

    void switcher()
    {
        QJsonArray list{location("Home", {thermostat(1), thermostat(2)}), location("Cabin", {thermostat(3)}, true, "Ann"),
                        location("Office", {thermostat(4)}), location("Barn", {thermostat(5)})};
        // toObject() gives a copy, so the changed object has to be written back into the list.
        // Barn gets the local flag but no owner text, and its name2 is expected to stay empty,
        // unlike Cabin's "Owner: Ann".
        QJsonObject plainLocal = list[3].toObject();
        plainLocal["local"] = true;
        list[3] = plainLocal;
        show(list);
        // Selects the second thermostat first, so that the fall back to index 0 after the location
        // change can be seen.
        Locations::setEquipmentSelectedIndex(1);
        frame->locationButtonClicked();
        QVERIFY(frame->popups()->switcherOpen());
        const auto &items = frame->locationList()->items();
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[1].name2, QString("Owner: Ann"));
        QCOMPARE(items[0].name2, QString());
        QCOMPARE(items[3].name2, QString());

        QStringList fired;
        connect(Locations::events(), &EventChannel::fired, this, [&](const QString &n) { fired << n; });
        frame->locationPicked(2);
        QVERIFY(!frame->popups()->switcherOpen());
        QCOMPARE(Locations::locationSelectedIndex(), 2);
        QCOMPARE(Locations::equipmentSelectedIndex(), 0);
        QCOMPARE(frame->title(), QString("Office"));
        // One pick must give one "locations" event, and it must be the last in the series whatever
        // else is fired before it.
        QCOMPARE(fired.count("locations"), 1);
        QCOMPARE(fired.last(), QString("locations"));
    }

    // ---- home, Back and the busy pop-up

    void homeWaitsForRetry()
    {
        show();
        QSignalSpy pops(frame.get(), &ThermostatViewLogic::popFrame);
        // A failed refresh is injected as if the server had answered; this is what raises the
        // offline overlay here.
        Locations::injectAnswerForTest("fault:refresh", QString());
        QVERIFY(frame->popups()->overlayVisible());
        frame->offlineRetry();
        // The retry calls the starter once and swaps the overlay for the busy pop-up; the two are
        // not shown together.
        QCOMPARE(refreshes, 1);
        QVERIFY(frame->popups()->loadingOpen());
        QVERIFY(!frame->popups()->overlayVisible());
        frame->homeClicked();
        // Home is ignored while the retry runs, and the click is not saved up: the later count is
        // 1, from the click after the good answer.
        QCOMPARE(pops.size(), 0);
        // A second failure ends the wait and brings the overlay back, so a further retry is
        // possible.
        Locations::injectAnswerForTest("fault:refresh", QString());
        QVERIFY(frame->popups()->overlayVisible());
        QVERIFY(!frame->popups()->loadingOpen());
        frame->offlineRetry();
        Locations::injectAnswerForTest("refresh", refreshAnswer(account()));
        QVERIFY(!frame->popups()->overlayVisible());
        QVERIFY(!frame->popups()->loadingOpen());
        frame->homeClicked();
        QCOMPARE(pops.size(), 1);
    }

    // Home waits while the control tab's send waits behind its busy pop-up.
    void homeWaitsForSend()
    {
        // Declared before the control logic, so it is destroyed after it and stays in place as
        // long as the control may use time.
        ManualClock clock;
        show();
        // A separate object that is given no pointer to the frame, so the frame has to learn about
        // the running send through shared state.
        ThermostatControlViewLogic control(false, nullptr);
        // The empty sender leaves the send without an answer, so it stays pending until the fault
        // is injected below.
        control.setModeSenderForTest([] {});
        control.setRefreshStarterForTest([] {});
        control.setScreenActive(true);
        QSignalSpy pops(frame.get(), &ThermostatViewLogic::popFrame);
        Locations::events()->fire("equipmentWarmer");
        clock.advance(500);
        control.sendClicked();
        QVERIFY(control.alert()->loadingOpen());
        frame->homeClicked();
        QCOMPARE(pops.size(), 0);
        // A failed send releases Home just as an answer would; the earlier blocked click is not
        // replayed, so the count is 1.
        Locations::injectAnswerForTest("fault:mode", QString());
        frame->homeClicked();
        QCOMPARE(pops.size(), 1);
    }

    void overlayFollowsData()
    {
        show(QJsonArray());
        QVERIFY(frame->popups()->overlayVisible());
        // A refresh that succeeds but brings no locations keeps the overlay: it depends on having
        // data, not on the last answer being good.
        Locations::injectAnswerForTest("refresh", refreshAnswer(QJsonArray()));
        QVERIFY(frame->popups()->overlayVisible());
        Locations::injectAnswerForTest("refresh", refreshAnswer(account()));
        QVERIFY(!frame->popups()->overlayVisible());
    }

    // The tablet frame keeps Back for itself while on display, press after press.
    void tabletBackStaysOnScreen()
    {
        show(account(), true);
        QSignalSpy pops(frame.get(), &ThermostatViewLogic::popFrame);
        QSignalSpy unhandled(BackKey::instance(), &BackKey::unhandled);
        frame->tabClicked(2);
        BackKey::instance()->press();
        BackKey::instance()->press();
        QCOMPARE(unhandled.size(), 0);
        // Each press is consumed and gives one popFrame, and the tab is back at 0. A frame that
        // let go of Back after the first press would give one unhandled press here.
        QCOMPARE(pops.size(), 2);
        QCOMPARE(frame->tabs()->current(), 0);
        // Once the frame is off display it must release the key, so the next press comes out as
        // unhandled.
        frame->setScreenActive(false);
        BackKey::instance()->press();
        QCOMPARE(unhandled.size(), 1);
    }

    // ---- parts told on their own

    // The tabs and the pop-ups each tell their view only when one of their
    // own values changes; the title and messages mode tell through the frame.
    void partsTellOnlyTheirOwnChanges_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QString>("action");
        // Names of the parts that must report a change; a part that reports without being listed
        // fails the row.
        QTest::addColumn<QStringList>("told");
        QTest::newRow("tab, phone") << false << "tab" << QStringList{"tabs"};
        QTest::newRow("tab, tablet") << true << "tab" << QStringList{"tabs"};
        QTest::newRow("thermostat with alerts") << false << "alerts" << QStringList{"tabs"};
        QTest::newRow("thermostat offline") << true << "offline" << QStringList{"tabs"};
        QTest::newRow("switcher opens") << false << "switcher" << QStringList{"popups"};
        // The title changes with the location, which the frame tells, and the switcher closes,
        // which the pop-ups tell. The tabs' values stay equal, so they must keep quiet.
        QTest::newRow("location picked") << false << "pick" << QStringList{"frame", "popups"};
        QTest::newRow("refresh failed") << false << "fault" << QStringList{"popups"};
        QTest::newRow("messages mode") << false << "messages" << QStringList{"frame"};
    }
    void partsTellOnlyTheirOwnChanges()
    {
        QFETCH(bool, tablet);
        QFETCH(QString, action);
        QJsonObject alerting = thermostat(2);
        alerting["alerts"] = QJsonArray{QJsonObject{{"text", "a"}}};
        show({location("Home", {thermostat(1), alerting}), location("Cabin", {thermostat(3)})}, tablet);
        // Opened before the spies are attached, so that only the pick is measured and not the
        // opening.
        if (action == QLatin1String("pick"))
            frame->locationButtonClicked();
        const PartSpies spies({{"tabs", frame->tabs()}, {"popups", frame->popups()}, {"frame", frame.get()}});

        if (action == QLatin1String("tab")) {
            frame->tabClicked(1);
        } else if (action == QLatin1String("alerts")) {
            Locations::setEquipmentSelectedIndex(1);
        } else if (action == QLatin1String("offline")) {
            Locations::setLocations({location("Home", {with(thermostat(1), {{"state", -1}})})});
        } else if (action == QLatin1String("switcher")) {
            frame->locationButtonClicked();
        } else if (action == QLatin1String("pick")) {
            frame->locationPicked(1);
        } else if (action == QLatin1String("fault")) {
            Locations::injectAnswerForTest("fault:refresh", QString());
        } else if (action == QLatin1String("messages")) {
            app("show_messages");
        }

        // QTEST fetches the "told" column itself, which is why it is not fetched at the top.
        QTEST(spies.told(), "told");
    }
};

// Starts only a QCoreApplication, so the logic classes under test must work without a GUI. The moc
// file is included below because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestThermostatView)
#include "tst_thermostatview.moc"
