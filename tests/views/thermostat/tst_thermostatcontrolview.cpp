/*
 * Drives the thermostat control screen's logic through its public calls and the two event
 * channels, then checks the working list, the confirmed baseline, the view state and what the host
 * hears. Each test starts from a reset, and show() loads a list, builds the view and activates it.
 * From there time passes mostly through the manual clock, and cloud replies are mostly injected by
 * hand, so a request stays out until its test answers it. On the phone layout the view holds the
 * edit panel and its delay, while on the tablet the steps go to the host as events and the host's
 * accept or cancel comes back the same way.
 */
#include "PartSpies.h"
#include "TestSupport.h"
#include "ThermostatTestData.h"

#include "controllers/Locations.h"
#include "utils/AppLifecycle.h"
#include "utils/Clock.h"
#include "utils/Config.h"
#include "utils/DeviceProfile.h"
#include "utils/EventChannel.h"
#include "utils/Platform.h"
#include "utils/types/Convert.h"
#include "views/logic/thermostat/ThermostatControlPageLogic.h"
#include "views/logic/thermostat/ThermostatControlViewLogic.h"
#include "views/logic/thermostat/ThermostatPagesModel.h"

#include <QColor>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace ThermostatTestData;

// The control screen's edit and refresh rules on both layouts, over a
// hand-moved clock with the cloud calls counted instead of made.
class TestThermostatControlView : public QObject
{
    Q_OBJECT

    std::unique_ptr<ManualClock> clock;
    // Built by show(), or by hand in resumeAge(), and destroyed in cleanup(), so it is null at the
    // start of each test.
    std::unique_ptr<ThermostatControlViewLogic> view;
    int refreshes = 0;
    QList<QJsonObject> sends; // the selected thermostat at each send
    // Only the start and stop events land here, in the order they were fired. Tests clear it after
    // their set-up so that the comparison covers one action alone.
    QStringList hostEvents;
    // Kept so that cleanup() can cut the listener. The test object is the connection's context and
    // outlives each test, so a listener left connected would record every later event a second
    // time.
    QMetaObject::Connection hostListener;

    // The list goes in before the view is built, and both senders are replaced before the screen
    // turns active, because activation can itself start a refresh when the data are old enough.
    void show(bool tablet = false, const QJsonArray &list = account())
    {
        Locations::setLocations(list);
        view = std::make_unique<ThermostatControlViewLogic>(tablet, nullptr);
        view->setRefreshStarterForTest([this] { ++refreshes; });
        // The record is taken at the moment of sending, so a test can check what went out even if
        // the working list changes afterwards. No reply follows until modeAnswer() gives one.
        view->setModeSenderForTest([this] { sends << Locations::equipmentObject(); });
        view->setScreenActive(true);
    }
    // A step travels as an event on the Locations channel, the way the page's buttons would ask
    // for it. The view may refuse it, so tests check heat() afterwards and don't take the step for
    // granted.
    void warmer() { Locations::events()->fire("equipmentWarmer"); }
    void cooler() { Locations::events()->fire("equipmentCooler"); }
    // Reads the working list, which already holds an unconfirmed step. It follows the current
    // selection, so after a swipe or a pick it speaks of another thermostat.
    double heat() { return Locations::equipmentObject().value("heat").toDouble(); }
    // Reads the confirmed list at the same selected place as heat(). During an edit the two
    // differ, for instance 69 here in the working list against 68 in the baseline. An accepted
    // send brings the baseline up to the working value, and a cancel brings the working value
    // back.
    double baselineHeat()
    {
        return Locations::baseline()
            .at(Locations::locationSelectedIndex())
            .toObject()
            .value("equipment")
            .toArray()
            .at(Locations::equipmentSelectedIndex())
            .toObject()
            .value("heat")
            .toDouble();
    }
    // Plays a successful refresh reply carrying the given list, without any network.
    void answer(const QJsonArray &list) { Locations::injectAnswerForTest("refresh", refreshAnswer(list)); }
    // Ends the send that is out: true plays an empty success result, false plays a fault with no
    // body. It can also be called with no send out, which is how a reply meant for someone else is
    // imitated.
    void modeAnswer(bool ok)
    {
        Locations::injectAnswerForTest(ok ? "mode" : "fault:mode", ok ? R"({"result":{}})" : QString());
    }
    // A panel shown for one warmer step.
    void editOnce()
    {
        // The first step is taken at once and the panel follows after 500 ms without another step.
        // With the usual account data this leaves heat at 69 over a baseline of 68. A failed
        // comparison in this helper returns from the helper only, so the calling test runs on.
        warmer();
        clock->advance(500);
        QCOMPARE(view->viewState(), QString("edit"));
    }

    // A page's value by its part: "setPoints.heatText".
    static QVariant shownAt(const QObject *page, const QString &path)
    {
        // The text before the dot names a property holding a QObject, and the text after it a
        // property of that object. A part that can't be found gives an invalid QVariant, which
        // reads as empty text.
        const int dot = path.indexOf(QLatin1Char('.'));
        const QObject *part = page->property(qPrintable(path.left(dot))).value<QObject *>();
        return part ? part->property(qPrintable(path.mid(dot + 1))) : QVariant();
    }

private slots:
    // Brings shared state such as the selection and the lists back to a known start, since they
    // live outside this class and would carry over from test to test. The view isn't made here
    // because tests need different layouts and lists.
    void init()
    {
        TestSupport::resetAll();
        clock = std::make_unique<ManualClock>();
        refreshes = 0;
        sends.clear();
        hostEvents.clear();
        hostListener = connect(AppEvents::events(), &EventChannel::fired, this, [this](const QString &name) {
            // What this screen tells the host; accept and cancel are the host's own.
            if (name.startsWith(QLatin1String("equipment_change_st")))
                hostEvents << name;
        });
    }
    void cleanup()
    {
        // The listener goes first so that nothing fired while the view is torn down is recorded.
        // The view goes before the clock, because its delay and refresh timing run on that clock.
        disconnect(hostListener);
        view.reset();
        clock.reset();
    }

    // ---- the delay before the panel

    void twoStepsOnePanel()
    {
        // The second step at 300 ms starts the 500 ms delay afresh, so the panel is due at 800 ms
        // and not at 500. The checks sit one millisecond on each side: still default at 799, edit
        // at 800. Both steps count, 68 to 70, while the baseline stays at 68.
        show();
        warmer();
        clock->advance(300);
        warmer();
        QVERIFY(!view->refreshTimerActive()); // paused from the first step
        clock->advance(499);
        QCOMPARE(view->viewState(), QString("default"));
        clock->advance(1);
        QCOMPARE(view->viewState(), QString("edit"));
        QCOMPARE(heat(), 70.0);
        QCOMPARE(baselineHeat(), 68.0);
        // No refresh while the panel shows.
        clock->advance(60000);
        QCOMPARE(refreshes, 0);
    }

    // Two records on which a warmer step can change nothing: heat already at its highest, and the
    // mode switched off.
    void stepAtLimitStillBringsPanel_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::newRow("heat at its top") << QJsonObject{{"heat", 90}};
        QTest::newRow("mode off") << QJsonObject{{"mode", 0}};
    }
    void stepAtLimitStillBringsPanel()
    {
        QFETCH(QJsonObject, changes);
        // The panel must come even though the working list still equals the baseline, so the user
        // sees that the press was noticed. That equality is also what makes Send close the panel
        // without posting.
        show(false, {location("Home", {with(thermostat(1), changes)})});
        editOnce();
        // Send has nothing to tell the thermostat: nothing is posted and the
        // panel goes, the loop runs again.
        view->sendClicked();
        QVERIFY(sends.isEmpty());
        QCOMPARE(view->viewState(), QString("default"));
        QVERIFY(!view->changePending());
        QVERIFY(view->refreshTimerActive());
    }

    // A mode request brings the panel after the same 500 ms as a temperature step. The cool
    // request sets the mode to 2, and a request with an unknown mode name leaves it at 2.
    void modeRequestIsAStep()
    {
        show();
        Locations::events()->fire("equipmentModeCool");
        clock->advance(500);
        QCOMPARE(view->viewState(), QString("edit"));
        QCOMPARE(Locations::equipmentObject().value("mode").toInt(), 2);
        Locations::events()->fire("equipmentModeBogus");
        QCOMPARE(Locations::equipmentObject().value("mode").toInt(), 2);
    }

    // ---- the input gate

    void gateRefusesDuringRefresh()
    {
        // While the view's own refresh is out, a step is dropped and not queued: a full second
        // later heat is still 68 and no change is pending. Once the answer lands the next step
        // works from the fresh list, 68 to 69.
        show();
        view->refreshTapped();
        QCOMPARE(refreshes, 1);
        QVERIFY(view->refreshing());
        warmer();
        clock->advance(1000);
        QCOMPARE(heat(), 68.0);
        QVERIFY(!view->changePending());
        answer(account());
        QVERIFY(!view->refreshing());
        warmer();
        QCOMPARE(heat(), 69.0);
    }

    // A refresh another screen started (the locations screen, just before the
    // push) is still in flight: its answer would replace the edit, so no step.
    void gateRefusesDuringForeignRefresh_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::newRow("phone") << false;
        QTest::newRow("tablet, the host's refresh") << true;
    }
    void gateRefusesDuringForeignRefresh()
    {
        QFETCH(bool, tablet);
        // Points the real request at a local port, because this test uses Locations' own refresh
        // and not the counted starter. The request has to be truly pending for the gate to have
        // something to refuse.
        QCOMPARE(Config::setMobileEndpoint(QStringLiteral("http://127.0.0.1:9")), QString());
        show(tablet);
        Locations::performRefresh();
        QVERIFY(Locations::isRefreshPending());
        warmer();
        QCOMPARE(heat(), 68.0);
        QVERIFY(!view->changePending());
        // The request ends in real time, not on the manual clock, so the event loop has to run
        // here until it is no longer pending. The step after it is then accepted on the unchanged
        // list.
        QTRY_VERIFY(!Locations::isRefreshPending());
        warmer();
        QCOMPARE(heat(), 69.0);
    }

    // A refused send must not lock the screen. The edit stays at 69 with its panel, and once the
    // message is accepted a further step builds on it, 69 to 70. The second send then carries 70,
    // both steps together, since the first never reached the baseline.
    void gateLetsStepsThroughAfterFault()
    {
        show();
        editOnce();
        view->sendClicked();
        modeAnswer(false);
        QVERIFY(view->alert()->open());
        QCOMPARE(view->alert()->text(), ThermostatControlViewLogic::FaultText);
        QCOMPARE(view->viewState(), QString("edit"));
        view->alertAccepted();
        warmer();
        QCOMPARE(heat(), 70.0);
        clock->advance(500);
        view->sendClicked();
        QCOMPARE(sends.size(), 2);
        QCOMPARE(sends.last().value("heat").toDouble(), 70.0);
    }

    // ---- the refresh loop

    void resumeAge_data()
    {
        QTest::addColumn<int>("ageMs");
        QTest::addColumn<bool>("refreshAtOnce");
        QTest::newRow("10,999 ms") << 10999 << false;
        QTest::newRow("11,000 ms") << 11000 << true;
    }
    void resumeAge()
    {
        QFETCH(int, ageMs);
        QFETCH(bool, refreshAtOnce);
        // Does by hand what show() does, because the clock has to move between loading the list
        // and activating the screen. That gap is the age of the data the view judges by. Either a
        // refresh starts at once or the timer runs, never both.
        Locations::setLocations(account());
        view = std::make_unique<ThermostatControlViewLogic>(false, nullptr);
        view->setRefreshStarterForTest([this] { ++refreshes; });
        clock->advance(ageMs);
        view->setScreenActive(true);
        QCOMPARE(refreshes, refreshAtOnce ? 1 : 0);
        QCOMPARE(view->refreshTimerActive(), !refreshAtOnce);
    }

    void tenSecondsAfterSendOrCancel_data()
    {
        QTest::addColumn<bool>("send");
        QTest::newRow("send") << true;
        QTest::newRow("cancel") << false;
    }
    void tenSecondsAfterSendOrCancel()
    {
        QFETCH(bool, send);
        show();
        editOnce();
        // Half a minute in the panel makes the data far older than the age that starts a refresh
        // on return. Even so, the end of the edit doesn't refresh at once: a full 10,000 ms is
        // counted from the send's answer or the cancel, so nothing happens at 9,999 and one
        // refresh comes at 10,000.
        clock->advance(30000);
        if (send) {
            view->sendClicked();
            QVERIFY(view->alert()->loadingOpen());
            // The busy mark is static and so shared beyond this one view. It must be up exactly
            // while the send is out, and the answer has to lower it together with the pop-up.
            QVERIFY(ThermostatControlViewLogic::anyBusy());
            modeAnswer(true);
            QVERIFY(!view->alert()->loadingOpen());
            QVERIFY(!ThermostatControlViewLogic::anyBusy());
            QCOMPARE(baselineHeat(), 69.0);
        } else {
            view->cancelClicked();
            QCOMPARE(heat(), 68.0);
        }
        QCOMPARE(view->viewState(), QString("default"));
        QCOMPARE(refreshes, 0);
        clock->advance(9999);
        QCOMPARE(refreshes, 0);
        clock->advance(1);
        QCOMPARE(refreshes, 1);
    }

    // A fault by itself undoes nothing: the working value stays at 69 for another try. Only the
    // cancel takes it back to the baseline's 68 and lets the refresh loop run again.
    void faultThenCancel()
    {
        show();
        editOnce();
        view->sendClicked();
        modeAnswer(false);
        QCOMPARE(heat(), 69.0);
        view->cancelClicked();
        QCOMPARE(heat(), 68.0);
        QCOMPARE(baselineHeat(), 68.0);
        QVERIFY(view->refreshTimerActive());
    }

    // A reply that is not ours (an immediate send elsewhere) ends nothing here.
    void foreignModeAnswerIgnored()
    {
        show();
        // An edit is open but nothing has been sent, so the success reply belongs to no request of
        // this view. Taking it as its own would close the panel and confirm 69 without the
        // thermostat having been told.
        editOnce();
        modeAnswer(true);
        QCOMPARE(view->viewState(), QString("edit"));
        QCOMPARE(baselineHeat(), 68.0);
    }

    // ---- leaving the edited thermostat

    void swipe_data()
    {
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("discards");
        QTest::newRow("same page") << 0 << false;
        QTest::newRow("next page") << 1 << true;
    }
    void swipe()
    {
        QFETCH(int, to);
        QFETCH(bool, discards);
        show();
        editOnce();
        // Moving to page 1 ends the edit: heat goes back to 68, the panel closes and the refresh
        // loop starts again. Staying on page 0 keeps 69, the panel and the paused loop.
        view->pagerChanged(to);
        QCOMPARE(view->changePending(), !discards);
        QCOMPARE(view->viewState(), QString(discards ? "default" : "edit"));
        QCOMPARE(Locations::equipmentSelectedIndex(), to);
        // The edited thermostat is read by its fixed place, since heat() would follow the
        // selection to the new page.
        QCOMPARE(Locations::locations().at(0)["equipment"][0]["heat"].toDouble(), discards ? 68.0 : 69.0);
        QCOMPARE(view->refreshTimerActive(), discards);
        QCOMPARE(view->pager()->dotsCurrent(), to);
    }

    // The location switcher (or any other pick) moves the selection under a
    // pending change: the change goes before anything else can send it.
    void pickElsewhereDiscards_data()
    {
        QTest::addColumn<bool>("panelShown");
        QTest::newRow("during the delay") << false;
        QTest::newRow("panel shown") << true;
    }
    void pickElsewhereDiscards()
    {
        QFETCH(bool, panelShown);
        show();
        // The change is pending from this step on, before any panel shows, so the discard has to
        // cover the delay as well as the open panel.
        warmer();
        if (panelShown)
            clock->advance(500);
        Locations::setLocationSelectedIndex(1);
        Locations::setEquipmentSelectedIndex(0);
        // The pick reaches the view as an event after both indexes are set, in the order a
        // location switch would do it. The second that follows is longer than the 500 ms delay, so
        // a panel left waiting for the old thermostat would show itself here.
        Locations::events()->fire("locations");
        clock->advance(1000);
        QCOMPARE(view->viewState(), QString("default"));
        QVERIFY(!view->changePending());
        QCOMPARE(Locations::locations().at(0)["equipment"][0]["heat"].toDouble(), 68.0);
        // With the change gone, Send has nothing to post. The screen has moved to the other
        // location, whose single thermostat makes one page and therefore no dots.
        view->sendClicked();
        QVERIFY(sends.isEmpty());
        QCOMPARE(view->title(), QString("Cabin Main"));
        QCOMPARE(view->pages()->rowCount(), 1);
        QVERIFY(!view->pager()->dotsVisible());
    }

    void deactivationDiscards()
    {
        show();
        editOnce();
        // Records every event on the channel from here on. It is cleared before the return, so its
        // first entry is the first thing the reactivated screen fires, the redraw of everything.
        QSignalSpy locations(Locations::events(), &EventChannel::fired);
        view->setScreenActive(false);
        QCOMPARE(heat(), 68.0);
        QCOMPARE(view->viewState(), QString("default"));
        QVERIFY(!view->refreshTimerActive());
        // A minute passes with the screen off, and neither the loop nor the old panel may act. The
        // same minute makes the data older than 11 seconds, which is why exactly one refresh
        // starts on return.
        clock->advance(60000);
        QCOMPARE(refreshes, 0);
        // Coming back shows the confirmed values and redraws everything.
        locations.clear();
        view->setScreenActive(true);
        QCOMPARE(locations.first().first().toString(), QString("locations"));
        QCOMPARE(refreshes, 1); // the data are a minute old by now
    }

    // ---- no answer replaces a pending edit

    void backgroundKeepsEditAndLoopPaused()
    {
        show();
        editOnce();
        // Sending the whole application to the background differs from leaving the screen: the
        // edit survives it. On return the data are a minute old, yet no refresh starts, because
        // its answer would overwrite the 69 still waiting to be sent.
        AppLifecycle::instance()->setActive(false);
        clock->advance(60000);
        AppLifecycle::instance()->setActive(true);
        QCOMPARE(refreshes, 0);
        QCOMPARE(view->viewState(), QString("edit"));
        QCOMPARE(heat(), 69.0);
        view->sendClicked();
        QCOMPARE(sends.size(), 1);
    }

    // Without a pending edit, the background stops the loop and the return starts one refresh at
    // once, as the data have aged 60 seconds against the limit of 11.
    void backgroundWithoutEditResumes()
    {
        show();
        AppLifecycle::instance()->setActive(false);
        QVERIFY(!view->refreshTimerActive());
        clock->advance(60000);
        QCOMPARE(refreshes, 0);
        AppLifecycle::instance()->setActive(true);
        QCOMPARE(refreshes, 1);
    }

    // ---- fractional steps

    void fractionalSteps_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("delta");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("sent");
        QTest::newRow("20.1 + 0.1") << 20.1 << 0.1 << 1 << "20.2";
        QTest::newRow("20 + 3 x 0.1") << 20.0 << 0.1 << 3 << "20.3";
        QTest::newRow("21.5 - 0.5") << 21.5 << -0.5 << 1 << "21";
        QTest::newRow("0.7 - 0.1") << 0.7 << -0.1 << 1 << "0.6";
    }
    void fractionalSteps()
    {
        QFETCH(double, start);
        QFETCH(double, delta);
        QFETCH(int, steps);
        QFETCH(QString, sent);
        // The sign of delta only chooses the direction; the record holds the step's size, which is
        // never negative. The lower limit is set to 0 so that a start of 0.7 has room to go down.
        show(false, {location("Home", {with(thermostat(1), {{"heat", start},
                                                           {"heatMin", 0},
                                                           {"tempDelta", std::fabs(delta)}})})});
        for (int i = 0; i < steps; ++i) {
            delta > 0 ? warmer() : cooler();
            // Steps come 100 ms apart, well inside the 500 ms delay, so they gather into one
            // change. The final wait brings the panel, and one send carries the sum.
            clock->advance(100);
        }
        clock->advance(500);
        view->sendClicked();
        QCOMPARE(sends.size(), 1);
        QCOMPARE(Convert::valueText(sends.first().value("heat")), sent);
    }

    // ---- the weather block

    void weather_data()
    {
        QTest::addColumn<QJsonValue>("out");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("font");
        QTest::newRow("99") << QJsonValue(99) << QString::fromUtf8("99°") << 42;
        QTest::newRow("100") << QJsonValue(100) << QString::fromUtf8("100°") << 30;
        QTest::newRow("100 as text") << QJsonValue("100") << QString::fromUtf8("100°") << 30;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Null) << "--" << 42;
    }
    void weather()
    {
        QFETCH(QJsonValue, out);
        QFETCH(QString, text);
        QFETCH(int, font);
        QJsonObject home = location("Home", {thermostat(1)});
        QJsonObject w = home["weather"].toObject();
        w["out"] = out;
        // The first entry of the forecast is not among the days shown, so the list starts with
        // Sat, high 60 and low 45. The result has three places whatever the forecast holds, and
        // the two with no data are left with empty names and images.
        w["cast"] = QJsonArray{QJsonObject{{"icon", "clear"}}, QJsonObject{{"icon", "rain"}, {"name", "Sat"}, {"hi", 60}, {"lo", 45}}};
        home["weather"] = w;
        show(false, {home});
        QVERIFY(view->weather()->visible());
        QCOMPARE(view->weather()->out(), text);
        QCOMPARE(view->weather()->outFontSize(), font);
        // The top offset goes with the type size: 10 for the smaller type, 4 for the larger.
        QCOMPARE(view->weather()->outTop(), font == 30 ? 10 : 4);
        const QVariantList f = view->weather()->forecast();
        QCOMPARE(f.size(), 3);
        QCOMPARE(f[0].toMap()["hilo"].toString(), QString::fromUtf8("60° 45°"));
        QVERIFY(f[0].toMap()["image"].toString().endsWith("weather-rain.png"));
        QCOMPARE(f[1].toMap()["name"].toString(), QString());
        QCOMPARE(f[2].toMap()["image"].toString(), QString());
    }

    // A current reading alone isn't enough: without a forecast list the whole block is hidden.
    void noWeatherWithoutCast()
    {
        QJsonObject home = location("Home", {thermostat(1)});
        QJsonObject w = home["weather"].toObject();
        w.remove("cast");
        home["weather"] = w;
        show(false, {home});
        QVERIFY(!view->weather()->visible());
    }

    // What stands in place of the weather block: nothing while it shows; a
    // small screen leaves out weather the location has, which the text says
    // apart from a location without weather.
    void noWeatherText_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("weather"); // "whole", "no cast", "none" or "no location"
        QTest::addColumn<QString>("text");
        const QString elsewhere = QStringLiteral("The weather is on the locations screen");
        const QString none = QStringLiteral("No weather for this location");
        QTest::newRow("phone, weather") << "phone" << "whole" << QString();
        QTest::newRow("phone, no cast") << "phone" << "no cast" << none;
        QTest::newRow("phone, no weather") << "phone" << "none" << none;
        QTest::newRow("phone, no location") << "phone" << "no location" << none;
        QTest::newRow("small phone, weather") << "smallphone" << "whole" << elsewhere;
        QTest::newRow("small phone, no cast") << "smallphone" << "no cast" << none;
        QTest::newRow("small phone, no weather") << "smallphone" << "none" << none;
        QTest::newRow("small phone, no location") << "smallphone" << "no location" << none;
    }
    void noWeatherText()
    {
        QFETCH(QString, profile);
        QFETCH(QString, weather);
        QFETCH(QString, text);
        DeviceFacts facts;
        QVERIFY(DeviceProfile::parse(profile, &facts));
        // The profile has to be current, and the platform values reset, before show() builds the
        // view, so that the view meets the chosen screen from its construction on.
        DeviceProfile::setCurrent(facts);
        Platform::resetForTest();
        QJsonObject home = location("Home", {thermostat(1)});
        // Guards the test data: the "whole" rows mean something only while the sample location
        // really has a forecast.
        QVERIFY(home["weather"].toObject().contains("cast"));
        if (weather == QLatin1String("no cast")) {
            QJsonObject w = home["weather"].toObject();
            w.remove("cast");
            home["weather"] = w;
        } else if (weather == QLatin1String("none")) {
            home.remove("weather");
        }
        show(false, weather == QLatin1String("no location") ? QJsonArray() : QJsonArray{home});
        QCOMPARE(view->fullScreen(), profile == QLatin1String("phone"));
        // The block and its replacement text exclude each other, so an empty expected text also
        // means a visible block.
        QCOMPARE(view->weather()->visible(), text.isEmpty());
        QCOMPARE(view->weather()->noWeatherText(), text);
    }

    // With no locations there is no thermostat to select. The screen shows empty parts, and a step
    // must neither fail nor leave a change pending.
    void emptyList()
    {
        show(false, QJsonArray());
        QCOMPARE(view->title(), QString());
        QCOMPARE(view->pages()->rowCount(), 0);
        QVERIFY(!view->pager()->dotsVisible());
        QVERIFY(!view->weather()->visible());
        warmer();
        clock->advance(1000);
        QVERIFY(!view->changePending());
    }

    // ---- tablet: the host holds the panel and the refresh

    void tabletStepAndCancel()
    {
        show(true);
        // The tablet view starts no delay of its own. Each step is told to the host, so two steps
        // give two start events, and heat goes 68 to 70 at once. The refresh loop stays quiet
        // until the change ends, however long the host's panel is open.
        warmer();
        warmer();
        QCOMPARE(hostEvents, QStringList({"equipment_change_start", "equipment_change_start"}));
        QCOMPARE(heat(), 70.0);
        QVERIFY(!view->confirmDelayActive());
        clock->advance(60000);
        QCOMPARE(refreshes, 0);
        AppEvents::events()->fire("equipment_change_cancel");
        QCOMPARE(hostEvents.last(), QString("equipment_change_stop"));
        QCOMPARE(heat(), 68.0);
    }

    void tabletSendFaultThenSuccess()
    {
        show(true);
        warmer();
        // Drops the start event of the step, so what follows shows only what the send itself tells
        // the host. The fault tells it nothing, and the second accept repeats the send with the
        // same 69. Only the success fires the single stop.
        hostEvents.clear();
        AppEvents::events()->fire("equipment_change_accept");
        QCOMPARE(sends.size(), 1);
        modeAnswer(false);
        QVERIFY(view->alert()->open());
        QVERIFY(hostEvents.isEmpty()); // the host's panel stays
        AppEvents::events()->fire("equipment_change_accept");
        QCOMPARE(sends.size(), 2);
        modeAnswer(true);
        QCOMPARE(hostEvents, QStringList({"equipment_change_stop"}));
        QCOMPARE(baselineHeat(), 69.0);
        QCOMPARE(heat(), 69.0);
    }

    void tabletSwipeAlwaysStops_data()
    {
        QTest::addColumn<bool>("stepped");
        QTest::newRow("no step") << false;
        QTest::newRow("step") << true;
    }
    void tabletSwipeAlwaysStops()
    {
        QFETCH(bool, stepped);
        show(true);
        if (stepped)
            warmer();
        hostEvents.clear();
        // The stop is told even when no step was taken, so a host panel can't outlive the page it
        // belongs to. Repeating the same page is no move and tells nothing more.
        view->pagerChanged(2);
        QCOMPARE(hostEvents, QStringList({"equipment_change_stop"}));
        QCOMPARE(Locations::equipmentSelectedIndex(), 2);
        QCOMPARE(Locations::locations().at(0)["equipment"][0]["heat"].toDouble(), 68.0);
        view->pagerChanged(2);
        QCOMPARE(hostEvents.size(), 1);
    }

    void tabletDeactivationDiscards()
    {
        show(true);
        warmer();
        // Leaving the screen ends the change for the host too; otherwise its panel would stay up
        // over an edit that has already been taken back to 68.
        view->setScreenActive(false);
        QCOMPARE(hostEvents.last(), QString("equipment_change_stop"));
        QCOMPARE(heat(), 68.0);
    }

    // The tablet's control tab hears nothing behind another tab (or before
    // the first list): when it shows again it draws the selection of that
    // moment, a new list or location with new pages.
    void tabletDrawsTheSelectionOnReturn_data()
    {
        QTest::addColumn<bool>("builtEmpty");
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("thermostat");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("pages");
        QTest::newRow("another thermostat") << false << 0 << 2 << "Hall 3" << 3;
        QTest::newRow("another location") << false << 1 << 0 << "Cabin Main" << 1;
        QTest::newRow("made before the first list") << true << 0 << 1 << "Hall 2" << 3;
    }
    void tabletDrawsTheSelectionOnReturn()
    {
        QFETCH(bool, builtEmpty);
        QFETCH(int, location);
        QFETCH(int, thermostat);
        QFETCH(QString, title);
        QFETCH(int, pages);
        show(true, builtEmpty ? QJsonArray() : account());
        QVERIFY(!builtEmpty || view->pages()->rowCount() == 0);
        view->setScreenActive(false);
        // The list and selection change while the screen is inactive, so the view has to pick them
        // up on activation and not from the events.
        if (builtEmpty)
            Locations::setLocations(account());
        Locations::setLocationSelectedIndex(location);
        Locations::setEquipmentSelectedIndex(thermostat);
        // Spies from after the selection moved, so just the activation's own pager move is
        // counted. It must come once and carry the selected index, or the pager would rest on a
        // different page from the title.
        QSignalSpy moves(view.get(), &ThermostatControlViewLogic::pagerMoveTo);
        hostEvents.clear();
        view->setScreenActive(true);
        QCOMPARE(view->title(), title);
        QCOMPARE(view->pages()->rowCount(), pages);
        QCOMPARE(view->pager()->index(), thermostat);
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves.first().first().toInt(), thermostat);
        QVERIFY(hostEvents.isEmpty()); // nothing for the host
        // A step goes to the thermostat on show.
        warmer();
        QCOMPARE(Locations::equipmentSelectedIndex(), thermostat);
        QCOMPARE(heat(), 69.0);
    }

    // A send already out is never discarded, whatever asks for a discard
    // meanwhile (the host's cancel, the screen leaving): the working list
    // keeps the sent values and the answer lands as it would have, its end of
    // the change told to the host once.
    void sendOutlivesLeaving_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QString>("leave");
        QTest::newRow("phone, screen leaves") << false << "screen";
        QTest::newRow("tablet, host cancels") << true << "cancel";
        QTest::newRow("tablet, screen leaves") << true << "screen";
    }
    void sendOutlivesLeaving()
    {
        QFETCH(bool, tablet);
        QFETCH(QString, leave);
        show(tablet);
        // Brings both layouts to the same point, heat at 69 and one send out with no answer yet:
        // the tablet through the host's accept, the phone through its own panel.
        if (tablet) {
            warmer();
            AppEvents::events()->fire("equipment_change_accept");
        } else {
            editOnce();
            view->sendClicked();
        }
        QCOMPARE(sends.size(), 1);
        QVERIFY(view->alert()->loadingOpen());
        hostEvents.clear();
        if (leave == QLatin1String("cancel"))
            AppEvents::events()->fire("equipment_change_cancel");
        else
            view->setScreenActive(false);
        // Going back to 68 here would leave the working list at odds with what the thermostat was
        // told. The pop-up stays as well, since the send isn't finished, and the host hears
        // nothing until the answer.
        QCOMPARE(heat(), 69.0);
        QVERIFY(view->alert()->loadingOpen());
        QVERIFY(hostEvents.isEmpty());

        modeAnswer(true);
        QVERIFY(!view->alert()->loadingOpen());
        QVERIFY(!ThermostatControlViewLogic::anyBusy());
        QVERIFY(!view->changePending());
        QCOMPARE(heat(), 69.0);
        QCOMPARE(baselineHeat(), 69.0);
        // The tablet's host is told of the end once, when the answer lands. The phone has no host
        // panel, so it fires no event.
        QCOMPARE(hostEvents, tablet ? QStringList({"equipment_change_stop"}) : QStringList());
        if (leave == QLatin1String("screen")) {
            // Off the display the answer starts no refresh loop.
            QVERIFY(!view->refreshTimerActive());
            clock->advance(60000);
            QCOMPARE(refreshes, 0);
        }
    }

    // The tablet's tiled ground: a tile of `step` units with its first row
    // and column in the line's colour and the rest clear, so tiles laid side
    // by side draw one line every `step`.
    void gridTile_data()
    {
        QTest::addColumn<QColor>("line");
        QTest::addColumn<int>("step");
        QTest::newRow("divider, 4") << QColor(0xE1, 0xE5, 0xEB) << 4;
        QTest::newRow("translucent, 7") << QColor(10, 20, 30, 128) << 7;
        QTest::newRow("every unit") << QColor(Qt::black) << 1;
    }
    void gridTile()
    {
        QFETCH(QColor, line);
        QFETCH(int, step);
        const QString url = ThermostatControlViewLogic::gridTile(line, step);
        // The tile comes as a data URL, so it is decoded back into pixels and checked as the view
        // would draw it. PNG keeps colours exactly, including the half-transparent one, which is
        // why the comparison allows no tolerance.
        const QString prefix = QStringLiteral("data:image/png;base64,");
        QVERIFY(url.startsWith(prefix));
        QImage tile;
        QVERIFY(tile.loadFromData(QByteArray::fromBase64(url.mid(prefix.size()).toLatin1()), "PNG"));
        QCOMPARE(tile.size(), QSize(step, step));
        for (int y = 0; y < step; ++y)
            for (int x = 0; x < step; ++x)
                QCOMPARE(tile.pixelColor(x, y), x == 0 || y == 0 ? line : QColor(Qt::transparent));
    }

    // ---- every page reads the working list

    // A page made again after it left the pager's reach (five pages away and
    // back) shows its thermostat as the working list holds it now, like the
    // page that stayed, whatever changed the record meanwhile.
    void pageMadeAgainShowsTheWorkingList_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QJsonObject>("start");  // the first thermostat before
        QTest::addColumn<QString>("property");   // what the page shows after (part.value)
        QTest::addColumn<QString>("shown");
        const QJsonObject plain = thermostat(1);
        const QJsonObject away = with(thermostat(1), {{"away", 1}});
        const QJsonObject program = with(thermostat(1), {{"schedule", 1}});
        const QJsonObject unoccupied = with(thermostat(1), {{"kind", 1}, {"schedule", 1}, {"schedulePart", 3},
                                                            {"forceUnocc", 0}, {"overrState", 0}, {"overrTimer", 0}});
        for (bool tablet : {false, true}) {
            const char *family = tablet ? "tablet" : "phone";
            QTest::addRow("%s, send accepted", family) << tablet << "send" << plain << "setPoints.heatText" << "69°";
            QTest::addRow("%s, change cancelled", family) << tablet << "cancel" << plain << "setPoints.heatText" << "68°";
            QTest::addRow("%s, away off accepted", family) << tablet << "away" << away << "status.display" << "mode";
            QTest::addRow("%s, away off refused", family) << tablet << "away refused" << away << "status.display" << "away";
            QTest::addRow("%s, program off accepted", family) << tablet << "program" << program << "status.display" << "mode";
            QTest::addRow("%s, override accepted", family)
                << tablet << "override" << unoccupied << "readings.modeLine" << "Occ 1 (1h 30m)";
            QTest::addRow("%s, refresh while another tab shows", family)
                << tablet << "refresh" << plain << "setPoints.heatText" << "72°";
            QTest::addRow("%s, away confirmed on the configuration tab", family)
                << tablet << "configured" << plain << "status.display" << "away";
        }
    }
    void pageMadeAgainShowsTheWorkingList()
    {
        QFETCH(bool, tablet);
        QFETCH(QString, way);
        QFETCH(QJsonObject, start);
        QFETCH(QString, property);
        QFETCH(QString, shown);
        // The changed record comes first, under id 1, and eight plain ones follow. The test moves
        // to index 5 and back, so the list has to be longer than that.
        QJsonArray nine{start};
        for (int id = 2; id <= 9; ++id)
            nine.append(thermostat(id));
        show(tablet, {location("Big House", nine)});
        // Away, program and override requests are sent at once without a panel. This sender does
        // nothing, and the reply is injected by the test.
        view->setImmediateSenderForTest([](const QString &, int) {});
        // Builds a page on the view's model at index 0, the way the pager would make one. It takes
        // its record from the model, so a page made later shows whatever the model holds by then.
        const auto madePage = [this] {
            auto page = std::make_unique<ThermostatControlPageLogic>();
            page->setPages(view->pages());
            page->setIndex(0);
            return page;
        };
        // Lives through the whole test and has to follow the change through the model's notices,
        // whereas the page made again reads the record fresh. Both must end up the same.
        const auto kept = madePage();
        {
            // Made before the change and dropped when the pager moves away.
            const auto dropped = madePage();
            QVERIFY(!dropped->status()->offline());
        }
        // Fires the request, then answers it under the operation's own name, as a success or as a
        // fault. The name has to match the request that went out, because a reply of another kind
        // would not end it.
        const auto immediate = [](const char *request, const QString &op, bool ok) {
            Locations::events()->fire(QString::fromLatin1(request));
            Locations::injectAnswerForTest(ok ? op : "fault:" + op, ok ? R"({"result":{}})" : QString());
        };

        if (way == "send" || way == "cancel") {
            warmer();
            clock->advance(500);
            if (way == "send") {
                tablet ? AppEvents::events()->fire("equipment_change_accept") : view->sendClicked();
                modeAnswer(true);
            } else {
                tablet ? AppEvents::events()->fire("equipment_change_cancel") : view->cancelClicked();
            }
            QVERIFY(!view->changePending());
        } else if (way == "away" || way == "away refused") {
            immediate("equipmentAwayToggle", "vacation", way == "away");
        } else if (way == "program") {
            immediate("equipmentProgramToggle", "schedule", true);
        } else if (way == "override") {
            Locations::events()->fire("equipmentOverridePopup");
            QVERIFY(view->popups()->overrideCalloutOpen());
            // Ninety minutes are picked, which the page then words as "1h 30m".
            view->overrideDurationPicked("90");
            Locations::injectAnswerForTest("overrideTime", R"({"result":{}})");
        } else {
            // The record changes while the control tab is inactive, by a refresh or by a field
            // confirmed on another tab, so the view has to bring the pages up to date on its
            // return.
            view->setScreenActive(false);
            if (way == "refresh") {
                nine[0] = with(start, {{"heat", 72}});
                answer({location("Big House", nine)});
            } else {
                QVERIFY(Locations::writeConfirmedField("1", "away", 1));
                Locations::events()->fire("equipmentSelectedIndex");
            }
            view->setScreenActive(true);
        }
        QVERIFY(!view->alert()->loadingOpen());

        // The phone's pager moves by swipes; the tablet's also by picks in
        // the host's list, which leave the working list as it is.
        if (tablet) {
            Locations::setEquipmentSelectedIndex(5);
            Locations::setEquipmentSelectedIndex(0);
        } else {
            view->pagerChanged(5);
            view->pagerChanged(0);
        }
        QCOMPARE(Locations::equipmentSelectedIndex(), 0);
        const auto again = madePage();
        const QJsonObject current = Locations::locations().at(0)["equipment"][0].toObject();
        // A page given the current record directly, without the model. It says what a correct page
        // shows for that record, so the two model pages are checked on eight values without
        // writing each one out.
        ThermostatControlPageLogic reference;
        reference.setRecord(current);
        for (const ThermostatControlPageLogic *page : {kept.get(), again.get()}) {
            const char *which = page == kept.get() ? "the page that stayed" : "the page made again";
            QVERIFY2(page->record() == current, which);
            QCOMPARE(shownAt(page, property).toString(), shown);
            for (const char *p : {"status.name", "setPoints.heatText", "setPoints.coolText", "status.display",
                                  "readings.modeLine", "modeBar.modeSelectedIndex", "setPoints.stepsEnabled",
                                  "overrideBar.overrideEnabled"})
                QVERIFY2(shownAt(page, p) == shownAt(&reference, p), qPrintable(QString("%1: %2").arg(which, p)));
        }
    }

    // ---- parts told on their own

    // Each part of the screen tells its view only when one of its own values
    // changes; what is the screen's own (title, state, pending change,
    // refresh mark) tells through the screen.
    void partsTellOnlyTheirOwnChanges_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("step, phone") << false << "step" << QStringList{"screen"};
        QTest::newRow("panel shows, phone") << false << "panel" << QStringList{"screen"};
        QTest::newRow("step, tablet") << true << "step" << QStringList{"screen"};
        QTest::newRow("mode callout, phone") << false << "mode callout" << QStringList{"popups"};
        QTest::newRow("mode callout, tablet") << true << "mode callout" << QStringList{"popups"};
        QTest::newRow("mode callout closed") << false << "mode closed" << QStringList{"popups"};
        QTest::newRow("refresh with weather, phone")
            << false << "refresh" << QStringList{"screen", "screen", "weather"};
        // The tablet's weather is on the locations screen beside.
        QTest::newRow("new weather, tablet") << true << "weather" << QStringList{};
        QTest::newRow("swipe, phone") << false << "swipe" << QStringList{"pager", "screen"};
        // The tablet's swipe also ends the host's change, and the screen reads its pending change again.
        QTest::newRow("swipe, tablet") << true << "swipe" << QStringList{"pager", "screen", "screen"};
        // The busy pop-up opens; the panel stays until the answer.
        QTest::newRow("send, phone") << false << "send" << QStringList{"alert"};
        // The busy pop-up closes, then the failure message opens; the change still waits.
        QTest::newRow("failed send, phone") << false << "fault" << QStringList{"alert", "alert"};
        // From the host's Send: the busy pop-up opens too.
        QTest::newRow("failed send, tablet") << true << "fault" << QStringList{"alert", "alert", "alert"};
        QTest::newRow("failure message closed") << false << "fault closed" << QStringList{"alert"};
    }
    void partsTellOnlyTheirOwnChanges()
    {
        QFETCH(bool, tablet);
        QFETCH(QString, action);
        show(tablet);
        QObject anchor;
        // Where the action starts from: a step waiting, a send out, a callout open.
        if (action == QLatin1String("panel")) {
            warmer();
        } else if (action == QLatin1String("send") || action == QLatin1String("fault")
                   || action == QLatin1String("fault closed")) {
            if (tablet) {
                warmer();
            } else {
                editOnce();
                if (action != QLatin1String("send"))
                    view->sendClicked();
            }
            if (action == QLatin1String("fault closed"))
                modeAnswer(false);
        } else if (action == QLatin1String("mode closed")) {
            Locations::events()->fire("equipmentModePopup", &anchor);
        }
        // A new outdoor temperature and forecast for the location in view.
        QJsonArray list = account();
        QJsonObject home = list[0].toObject();
        QJsonObject weather = home["weather"].toObject();
        weather["out"] = 100;
        weather["cast"] = QJsonArray{QJsonObject{{"icon", "clear"}}};
        home["weather"] = weather;
        list[0] = home;
        // Attached after the starting point is reached, so only the action's own notices count.
        // That is why the phone's fault shows two alert notices, its send having gone out before,
        // and the tablet's shows three, its send being part of the action.
        const PartSpies spies({{"pager", view->pager()},
                               {"weather", view->weather()},
                               {"popups", view->popups()},
                               {"alert", view->alert()},
                               {"screen", view.get()}});

        if (action == QLatin1String("step")) {
            warmer();
        } else if (action == QLatin1String("panel")) {
            clock->advance(500);
        } else if (action == QLatin1String("mode callout")) {
            Locations::events()->fire("equipmentModePopup", &anchor);
        } else if (action == QLatin1String("mode closed")) {
            view->modeCloseClicked();
        } else if (action == QLatin1String("refresh")) {
            // The refresh mark goes up with the tap and down with the answer, which accounts for
            // the screen's two notices. The weather tells once because the list brings 100 degrees
            // and a new forecast. The tablet's weather row skips the tap and only plays the
            // answer.
            view->refreshTapped();
            answer(list);
        } else if (action == QLatin1String("weather")) {
            answer(list);
        } else if (action == QLatin1String("swipe")) {
            view->pagerChanged(1);
        } else if (action == QLatin1String("send")) {
            view->sendClicked();
        } else if (action == QLatin1String("fault")) {
            if (tablet)
                AppEvents::events()->fire("equipment_change_accept");
            modeAnswer(false);
        } else if (action == QLatin1String("fault closed")) {
            view->alertAccepted();
        }

        // Compares with the row's "told" column, so an extra notice fails the test just as a
        // missing one does.
        QTEST(spies.told(), "told");
    }

    // The height alone switches the layout state, in both directions: 300 gives the compact one
    // and 500 the normal one again.
    void tabletCompactState()
    {
        show(true);
        view->setViewHeight(300);
        QCOMPARE(view->viewState(), QString("defaultsmall"));
        view->setViewHeight(500);
        QCOMPARE(view->viewState(), QString("default"));
    }
};

// Runs with a core application only. Nothing here opens a window, and QImage and QColor work
// without one. The moc include below is needed because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestThermostatControlView)
#include "tst_thermostatcontrolview.moc"
