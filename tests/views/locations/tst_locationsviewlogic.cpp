/*
 * Drives the locations screen's logic without QML or a network. show() stores a list in the shared
 * Locations state, builds the screen and replaces its refresh starter with a counter; answer() and
 * fault() then play the service. Time moves only through clock->advance(), so delays can be
 * checked on both sides of their last millisecond. For the tablet, host() adds the real control
 * screen, whose steps reach the list screen's change host through application-wide events.
 * Locations, AppEvents and AppLifecycle are shared by the whole process, so init() starts with a
 * reset, and the clock has to exist before a screen is built.
 */
#include "LocationsTestData.h"
#include "PartSpies.h"
#include "TestSupport.h"

#include "components/BackKey.h"
#include "controllers/Locations.h"
#include "utils/AppLifecycle.h"
#include "utils/Clock.h"
#include "utils/DeviceProfile.h"
#include "utils/EventChannel.h"
#include "views/logic/locations/LocationSearch.h"
#include "views/logic/locations/LocationsViewLogic.h"
#include "views/logic/thermostat/ChangeHost.h"
#include "views/logic/thermostat/ThermostatControlViewLogic.h"

#include <QSignalSpy>
#include <QTest>

using namespace LocationsTestData;

// The locations screen's rules, driven by a hand-moved clock and injected
// answers: the refresh loop, the redraw, search, options and sign-out.
class TestLocationsViewLogic : public QObject
{
    Q_OBJECT

    std::unique_ptr<ManualClock> clock;
    // Holds timers that run on the clock, so cleanup() destroys it before the clock.
    std::unique_ptr<LocationsViewLogic> logic;
    // Raised by the starter that show() puts in. No request really leaves, so a refresh stays out
    // until the test calls answer() or fault().
    int requests = 0;

    // A screen built over `list`, on display in an active application.
    void show(const QJsonArray &list, bool tablet = false, bool activate = true)
    {
        // The list is stored before the screen is built, since the screen draws from Locations.
        // This also stamps the list with the present clock time, from which its age is counted.
        Locations::setLocations(list);
        logic = std::make_unique<LocationsViewLogic>(tablet, nullptr);
        // The tablet's view makes the change host beside its list.
        if (tablet)
            logic->setChangeHost(new ChangeHost(logic.get()));
        // Must come before the activation below, because a screen shown with old data asks for a
        // refresh at once.
        logic->setRefreshStarterForTest([this] { ++requests; });
        if (activate)
            logic->setScreenActive(true);
    }
    // Delivers the list as the service's answer to a refresh. It reaches the screen through
    // Locations, so the stored list is replaced and stamped as well.
    void answer(const QJsonArray &list) { Locations::injectAnswerForTest("refresh", refreshAnswer(list)); }

    // ---- the tablet host with the real tablet control screen beside it
    std::unique_ptr<ThermostatControlViewLogic> control;
    QStringList appEvents; // the change-confirmation events, in delivery order
    int sends = 0;

    // A thermostat with all that the control screen needs for a change. Heat starts at 68 and a
    // step is 1 degree, so one step gives 69 and two give 70, well inside the limits of 50 and 90.
    static QJsonObject editable(int id, const QString &name)
    {
        return {{"id", id}, {"name", name}, {"icon", "alder"}, {"state", 0}, {"temp", 70},
                {"mode", 1}, {"modeavail", 3}, {"heat", 68}, {"cool", 76}, {"heatMin", 50}, {"heatMax", 90},
                {"coolMin", 60}, {"coolMax", 95}, {"tempDelta", 1}, {"tempDiff", 2}, {"alerts", QJsonArray()}};
    }
    // Two thermostats in the first location and one in the second: enough to move to another row
    // and to another location while a change is held.
    static QJsonArray editableAccount()
    {
        return {QJsonObject{{"name", "Home"}, {"equipment", QJsonArray{editable(1, "Hall"), editable(2, "Den")}}},
                QJsonObject{{"name", "Cabin"}, {"equipment", QJsonArray{editable(3, "Loft")}}}};
    }
    // Reads the stored list, not the screen. An edit writes its value there before it is sent, so
    // this shows both an unsent step and its removal by a cancel.
    static double heatOf(int location, int thermostat)
    {
        return Locations::locations()[location].toObject()["equipment"].toArray()[thermostat].toObject()["heat"].toDouble();
    }
    // Puts the tablet's two screens side by side as they work in the application. The recorder is
    // connected first, and what the building itself fires is cleared at the end, so a test sees
    // only the events of its own actions.
    void host()
    {
        connect(AppEvents::events(), &EventChannel::fired, this, [this](const QString &name) {
            // The prefix is 17 characters long, so "equipment_change_start_only" is recorded as
            // "start_only". Events with other names are ignored.
            if (name.startsWith("equipment_change_"))
                appEvents << name.mid(17);
        });
        show(editableAccount(), true);
        control = std::make_unique<ThermostatControlViewLogic>(true, nullptr);
        // Counts the sends and lets none out. The answer to a send is injected by the test under
        // the name "mode".
        control->setModeSenderForTest([this] { ++sends; });
        control->setScreenActive(true);
        appEvents.clear();
    }
    // Fires what a press on the warmer button fires. The control screen hears it, changes the heat
    // and tells the change host with a start event.
    void warmer() { Locations::events()->fire("equipmentWarmer"); }
    // Two steps, then the panel.
    void showPanel()
    {
        warmer();
        warmer();
        // The panel follows the last step by 500 ms. No time passes between the two steps, so this
        // is just enough.
        clock->advance(500);
        QCOMPARE(logic->changeHost()->viewState(), QString("edit"));
        appEvents.clear();
    }
    // The counterpart of answer(): the pending refresh ends in a failure.
    void fault() { Locations::injectAnswerForTest("fault:refresh", QString()); }

private slots:
    void init()
    {
        TestSupport::resetAll();
        control.reset();
        logic.reset();
        appEvents.clear();
        sends = 0;
        // Made anew for each test, so that all of them begin at the same time of day, 9:00 AM on
        // January 1.
        clock = std::make_unique<ManualClock>();
        requests = 0;
    }
    void cleanup()
    {
        // The control screen goes first, then the list screen, and last the clock their timers run
        // on.
        control.reset();
        logic.reset();
        clock.reset();
    }

    // ---- refresh loop

    void activationAge_data()
    {
        QTest::addColumn<int>("ageMs");
        QTest::addColumn<bool>("refreshAtOnce");
        // The limit on return is 11,000 ms, one second more than the loop's own ten. A list of
        // 10,999 ms only starts the timer, and one of 11,000 ms is fetched at once.
        QTest::newRow("fresh") << 0 << false;
        QTest::newRow("10,999 ms") << 10999 << false;
        QTest::newRow("11,000 ms") << 11000 << true;
        QTest::newRow("a minute") << 60000 << true;
    }
    void activationAge()
    {
        QFETCH(int, ageMs);
        QFETCH(bool, refreshAtOnce);
        // Built but not yet active, so that the list can grow old before the screen is shown.
        show(named({"Home", "Cabin"}), false, false);
        clock->advance(ageMs);
        logic->setScreenActive(true);
        QCOMPARE(requests, refreshAtOnce ? 1 : 0);
        QCOMPARE(logic->refresh()->refreshing(), refreshAtOnce);
        // Either a refresh is out or the timer runs, not both. With both, a second request could
        // start before the first was answered.
        QCOMPARE(logic->refreshTimerActive(), !refreshAtOnce);
    }

    // The ten seconds count from the end of a refresh, not from its start. The first request
    // leaves at 10 s, its answer comes at 55 s, and the second leaves at 65 s.
    void tenSecondsFromCompletion()
    {
        show(named({"Home"}));
        clock->advance(9999);
        QCOMPARE(requests, 0);
        clock->advance(1);
        QCOMPARE(requests, 1);
        QVERIFY(logic->refresh()->refreshing());
        // No second request while the first is unanswered, however long it takes.
        clock->advance(45000);
        QCOMPARE(requests, 1);
        // A tap while a refresh is out is dropped, not kept for later.
        logic->refreshTapped();
        QCOMPARE(requests, 1);

        answer(named({"Home"}));
        QVERIFY(!logic->refresh()->refreshing());
        QVERIFY(logic->refreshTimerActive());
        clock->advance(9999);
        QCOMPARE(requests, 1);
        clock->advance(1);
        QCOMPARE(requests, 2);

        // A failed refresh is tried again ten seconds after the failure.
        fault();
        QVERIFY(logic->popups()->overlayVisible());
        clock->advance(10000);
        QCOMPARE(requests, 3);
        answer(named({"Home"}));
        QVERIFY(!logic->popups()->overlayVisible());
    }

    // The request is out when the screen goes inactive, either because the application does or
    // because another screen covers it. A late answer, good or bad, must then neither restart the
    // timer nor raise the overlay.
    void answerWhileInactive_data()
    {
        QTest::addColumn<bool>("screenLeaves");
        QTest::addColumn<bool>("success");
        QTest::newRow("application inactive, success") << false << true;
        QTest::newRow("application inactive, fault") << false << false;
        QTest::newRow("screen covered, success") << true << true;
        QTest::newRow("screen covered, fault") << true << false;
    }
    void answerWhileInactive()
    {
        QFETCH(bool, screenLeaves);
        QFETCH(bool, success);
        show(named({"Home", "Cabin"}));
        logic->refreshTapped();
        QVERIFY(logic->refresh()->refreshing());
        if (screenLeaves)
            logic->setScreenActive(false);
        else
            AppLifecycle::instance()->setActive(false);
        // The refresh counts as over as soon as the screen is inactive, before its answer has
        // come.
        QVERIFY(!logic->refresh()->refreshing());
        QVERIFY(!logic->refreshTimerActive());

        success ? answer(named({"Home", "Cabin"})) : fault();
        QVERIFY(!logic->refreshTimerActive());
        QVERIFY(!logic->popups()->overlayVisible());
        QVERIFY(!logic->refresh()->refreshing());
        clock->advance(60000);
        // The one request is the tap from the start of the test. A minute without activity adds
        // none.
        QCOMPARE(requests, 1);
    }

    // A return redraws only if something changed meanwhile. The list stored in the very
    // millisecond of the return is the hard case: a bare comparison of times could not tell it
    // from an unchanged one.
    void returnRedraws_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("redraws");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("a list stored in the same millisecond") << "store" << true;
        QTest::newRow("a change accepted") << "accept" << true;
        QTest::newRow("another location chosen") << "select" << true;
    }
    void returnRedraws()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, redraws);
        show(named({"Home", "Cabin"}));
        logic->setScreenActive(false);
        // Three seconds keep the list far below the age of 11,000 ms, so the return has to manage
        // without a request and any redraw comes from the change alone.
        clock->advance(3000);
        if (meanwhile == "store") {
            Locations::setLocations(named({"Home", "Cabin"}));
        } else if (meanwhile == "accept") {
            clock->advance(1);
            Locations::acceptLocations();
        } else if (meanwhile == "select") {
            Locations::setLocationSelectedIndex(1);
            Locations::setEquipmentSelectedIndex(0);
        }
        // Read after the change and before the return, so the difference below counts the return's
        // own redraw and nothing earlier.
        const int before = logic->redrawCount();
        logic->setScreenActive(true);
        QCOMPARE(requests, 0);
        QVERIFY(logic->refreshTimerActive());
        QCOMPARE(logic->redrawCount() - before, redraws ? 1 : 0);
        QCOMPARE(logic->pager()->dotsCurrent(), Locations::locationSelectedIndex());
    }

    // The age limit holds for the application's return as it does for the screen's: after exactly
    // 11,000 ms the refresh starts at once.
    void applicationReturn()
    {
        show(named({"Home", "Cabin"}));
        AppLifecycle::instance()->setActive(false);
        QVERIFY(!logic->refreshTimerActive());
        clock->advance(11000);
        AppLifecycle::instance()->setActive(true);
        QCOMPARE(requests, 1);
        QVERIFY(logic->refresh()->refreshing());
    }

    // A screen shown while the application is in the background (a sign-in
    // that ends there) polls nothing until the application returns.
    void shownInTheBackground()
    {
        // The application goes inactive before the screen is shown. The screen is told that it is
        // on display, but that alone must not start the loop.
        AppLifecycle::instance()->setActive(false);
        show(named({"Home", "Cabin"}));
        clock->advance(60000);
        QCOMPARE(requests, 0);
        QVERIFY(!logic->refreshTimerActive());
        const int handed = logic->pagerDataHandedCount();
        AppLifecycle::instance()->setActive(true);
        // The list is a minute old by now, over the limit of 11,000 ms, so the return asks at
        // once.
        QCOMPARE(requests, 1);
        answer(named({"Home", "Cabin"}));
        QVERIFY(logic->refreshTimerActive());
        QVERIFY(logic->pagerDataHandedCount() > handed);
    }

    void overlayAndRetry()
    {
        // An account without locations shows only the overlay.
        show(QJsonArray());
        QVERIFY(logic->popups()->overlayVisible());
        // A retry takes the overlay away, opens the busy pop-up and sends a request, all within
        // the call. The answer or the fault decides afterwards which of the two is seen.
        logic->offlineRetry();
        QVERIFY(!logic->popups()->overlayVisible());
        QVERIFY(logic->popups()->loadingOpen());
        QCOMPARE(requests, 1);
        // Still nothing to show: the overlay follows the data.
        answer(QJsonArray());
        QVERIFY(logic->popups()->overlayVisible());
        QVERIFY(!logic->popups()->loadingOpen());
        logic->offlineRetry();
        answer(named({"Home"}));
        QVERIFY(!logic->popups()->overlayVisible());
        QVERIFY(!logic->popups()->loadingOpen());

        // A fault closes the busy pop-up and shows the overlay again.
        logic->offlineRetry();
        fault();
        QVERIFY(logic->popups()->overlayVisible());
        QVERIFY(!logic->popups()->loadingOpen());
    }

    // A tap after the fault sends the second request without the busy pop-up. A retry while that
    // one is out joins nothing new: it neither sends a third request nor covers the screen.
    void retryWhileInFlightOpensNoBusyPopup()
    {
        show(named({"Home"}));
        logic->refreshTapped();
        fault();
        logic->refreshTapped();
        QCOMPARE(requests, 2);
        logic->offlineRetry();
        QCOMPARE(requests, 2);
        QVERIFY(!logic->popups()->loadingOpen());
    }

    // ---- redraw

    void visibility_data()
    {
        // The arrows depend on the place in the list, the search button and the dots only on there
        // being more than one location. The middle one of three has both arrows, a single location
        // has none of it all.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("many"); // search button and dots
        QTest::newRow("one") << 1 << 0 << false << false << false;
        QTest::newRow("three, first") << 3 << 0 << false << true << true;
        QTest::newRow("three, middle") << 3 << 1 << true << true << true;
        QTest::newRow("three, last") << 3 << 2 << true << false << true;
    }
    void visibility()
    {
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(bool, left);
        QFETCH(bool, right);
        QFETCH(bool, many);
        // The three names are cut to the first count of them, so a count of 1 leaves only "Home".
        show(named(QStringList({"Home", "Cabin", "Office"}).mid(0, count)));
        logic->pagerChanged(selected);
        QCOMPARE(logic->pager()->leftNavVisible(), left);
        QCOMPARE(logic->pager()->rightNavVisible(), right);
        QCOMPARE(logic->actionBar()->searchButtonVisible(), many);
        QCOMPARE(logic->pager()->dotsVisible(), many);
        QCOMPARE(logic->pager()->dotsCount(), count);
        QCOMPARE(logic->pager()->dotsCurrent(), selected);
        QCOMPARE(logic->pager()->index(), selected);
        QVERIFY(!logic->popups()->overlayVisible());
        // Each test location comes with two thermostats named after it, so the first row reads
        // "Cabin 1" when 1 is selected. This shows that the rows belong to the chosen location.
        QCOMPARE(logic->equipment()->rowCount(), 2);
        QCOMPARE(logic->equipment()->rows().first().name,
                 Locations::locations().at(selected).toObject().value("name").toString() + " 1");
    }

    void arrowsMoveAndSelectFirstThermostat()
    {
        show(named({"Home", "Cabin", "Office"}));
        // Starts from the second thermostat; otherwise the reset to 0 after the arrow could not be
        // seen.
        Locations::setEquipmentSelectedIndex(1);
        logic->rightNavClicked();
        QCOMPARE(Locations::locationSelectedIndex(), 1);
        QCOMPARE(Locations::equipmentSelectedIndex(), 0);
        logic->rightNavClicked();
        QVERIFY(!logic->pager()->rightNavVisible());
        logic->leftNavClicked();
        QCOMPARE(Locations::locationSelectedIndex(), 1);
        QVERIFY(logic->pager()->leftNavVisible() && logic->pager()->rightNavVisible());
    }

    // Handing the list to the pager is the costly step, so the test keeps count of it: 1 after the
    // first draw, still 1 after all moves, 2 and 3 after the two answers, still 3 after the
    // application's return, and 4 after the screen's.
    void pagerDataOnlyForNamedCauses()
    {
        const QJsonArray list = named({"Home", "Cabin", "Office"});
        show(list);
        QCOMPARE(logic->pagerDataHandedCount(), 1); // the first draw
        QCOMPARE(logic->pages()->pagesBuilt(), 3);

        // Swipes, taps on the pager, arrows and picks only move the pager.
        logic->pagerChanged(2);
        Locations::setEquipmentSelectedIndex(1);
        logic->pagerChanged(2); // a tap, or a drag that springs back
        // Even without a change of location the pager's report selects the first thermostat again.
        QCOMPARE(Locations::equipmentSelectedIndex(), 0);
        logic->leftNavClicked();
        logic->searchButtonClicked();
        logic->searchPicked(0);
        // A picked search result is drawn 100 ms after the pick, so the pager's index is right
        // only from here on.
        clock->advance(100);
        QCOMPARE(Locations::locationSelectedIndex(), 0);
        QCOMPARE(logic->pager()->index(), 0);
        QCOMPARE(logic->pagerDataHandedCount(), 1);

        // A refresh hands the list, but the same account rebuilds no page.
        const int rowsUpdated = logic->equipment()->rowsUpdated();
        answer(list);
        QCOMPARE(logic->pagerDataHandedCount(), 2);
        QCOMPARE(logic->pages()->pagesBuilt(), 3);
        QCOMPARE(logic->pages()->pagesUpdated(), 0);
        // Two rows in all since the screen was built: changing location and refreshing have reused
        // them and built none.
        QCOMPARE(logic->equipment()->rowsBuilt(), 2);
        QCOMPARE(logic->equipment()->rowsUpdated(), rowsUpdated);

        // A changed location updates its own page only.
        QJsonArray changed = list;
        // toObject() returns a copy. The new name counts only because the object is put back into
        // the array below.
        QJsonObject cabin = changed[1].toObject();
        cabin.insert("name", "Lake Cabin");
        changed[1] = cabin;
        answer(changed);
        QCOMPARE(logic->pages()->pagesBuilt(), 3);
        QCOMPARE(logic->pages()->pagesUpdated(), 1);
        QCOMPARE(logic->pages()->record(1).value("name").toString(), QString("Lake Cabin"));

        // The application's return redraws without handing the list.
        AppLifecycle::instance()->setActive(false);
        Locations::setLocationSelectedIndex(2);
        AppLifecycle::instance()->setActive(true);
        QCOMPARE(logic->pager()->index(), 2);
        QCOMPARE(logic->pagerDataHandedCount(), 3);
        // The screen's return does hand it.
        logic->setScreenActive(false);
        Locations::setLocationSelectedIndex(1);
        logic->setScreenActive(true);
        QCOMPARE(logic->pagerDataHandedCount(), 4);
    }

    // The selected location, index 2, is not in the new list. The selection has to fall back to 0,
    // or the pager would point past its only page.
    void shrinkingListDropsPages()
    {
        show(named({"Home", "Cabin", "Office"}));
        logic->pagerChanged(2);
        answer(named({"Home"}));
        QCOMPARE(logic->pages()->rowCount(), 1);
        QCOMPARE(logic->pager()->index(), 0);
        QVERIFY(!logic->pager()->dotsVisible());
        QVERIFY(!logic->pager()->rightNavVisible());
    }

    void lastUpdate()
    {
        show(named({"Home"}));
        QCOMPARE(logic->refresh()->lastUpdateText(), QString("Last updated on Jan 1, 9:00 AM"));
        // English whatever the system's language.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Four hours and seven minutes after 9:00 AM is 1:07 PM. The refresh that falls due on the
        // way is ended by the answer below.
        clock->advance((4 * 3600 + 7 * 60) * 1000);
        answer(named({"Home"}));
        // Put back before the comparison, which leaves the function on failure and would otherwise
        // leave German set for the tests after it.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(logic->refresh()->lastUpdateText(), QString("Last updated on Jan 1, 1:07 PM"));
        // Five minutes past midnight has to read 12:05 AM in the twelve-hour form, not 0:05.
        QCOMPARE(LocationsViewLogic::lastUpdateLabel(QDateTime(QDate(2027, 12, 31), QTime(0, 5), Qt::UTC)),
                 QString("Last updated on Dec 31, 12:05 AM"));
    }

    // ---- rows

    void phoneRowTap()
    {
        show(named({"Home"}));
        QSignalSpy open(logic.get(), &LocationsViewLogic::openThermostat);
        // -1 stands for no row and is ignored: no pop-up opens and nothing gets selected.
        logic->rowTapped(-1);
        QVERIFY(!logic->popups()->loadingOpen());
        logic->rowTapped(1);
        logic->rowTapped(0); // under the busy pop-up
        // The second tap has changed nothing: the thermostat that opens is the one tapped first,
        // although row 0 was tapped after it.
        QCOMPARE(Locations::equipmentSelectedIndex(), 1);
        QCOMPARE(logic->rows()->selection(), 1);
        QVERIFY(logic->popups()->loadingOpen());
        // The screen opens 500 ms after the tap. At 499 ms nothing has been signalled yet, and one
        // millisecond more does it.
        clock->advance(499);
        QCOMPARE(open.count(), 0);
        clock->advance(1);
        QCOMPARE(open.count(), 1);
        QVERIFY(!logic->popups()->loadingOpen());
        // Covered by the thermostat screen: no row stays marked, no refresh runs.
        logic->setScreenActive(false);
        QCOMPARE(logic->rows()->selection(), -1);
        QVERIFY(!logic->refreshTimerActive());
    }

    void tabletRowTapAndTitle()
    {
        QJsonArray list = named({"Home"});
        list.append(location("Lake Cabin", 2, "grandma@example", true));
        show(list, true);
        QSignalSpy open(logic.get(), &LocationsViewLogic::openThermostat);
        QCOMPARE(logic->actionBar()->title(), QString("Home"));
        QVERIFY(!logic->actionBar()->twoLineTitleVisible());
        logic->rowTapped(1);
        QCOMPARE(logic->rows()->selection(), 1);
        QVERIFY(!logic->popups()->loadingOpen());
        // Twice the phone's delay of 500 ms, so a push that was only late would show up here.
        clock->advance(1000);
        QCOMPARE(open.count(), 0);

        logic->rightNavClicked();
        // Another location selects its first thermostat, and the tablet marks that row. The phone
        // marks a row only while its tap is being carried out.
        QCOMPARE(logic->rows()->selection(), 0);
        QVERIFY(logic->actionBar()->twoLineTitleVisible());
        QCOMPARE(logic->actionBar()->twoLineTitle(), QString("Lake Cabin"));
        QCOMPARE(logic->actionBar()->twoLineSubTitle(), QString("Owner: grandma@example"));
        QCOMPARE(logic->actionBar()->title(), QString("Home")); // behind the two-line title

        // A redraw during search gives a plain location's name to the title.
        logic->leftNavClicked();
        logic->searchButtonClicked();
        QCOMPARE(logic->actionBar()->title(), QString("Search"));
        answer(list);
        QCOMPARE(logic->actionBar()->title(), QString("Home"));
        // With the panel open the same button closes it, and the title is the location's name
        // again.
        logic->searchButtonClicked();
        QCOMPARE(logic->actionBar()->title(), QString("Home"));
    }

    // The pager is 190 units on screens of 7 inches or more and shrinks in proportion below that:
    // 896 pixels at 160 dpi are 5.6 inches, and 190 * 5.6 / 7 = 152. The rest follows from it: the
    // arrows at (152 - 70) / 2 = 41, the dots 5 above its end, the band 5 below and the list 35
    // below.
    void tabletSizing_data()
    {
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QString>("os");
        QTest::addColumn<double>("pager");
        QTest::addColumn<double>("nav");
        QTest::addColumn<double>("dots");
        QTest::addColumn<double>("band");
        QTest::addColumn<double>("list");
        QTest::addColumn<double>("lastUpdate");
        QTest::newRow("5.6 inches high") << QSize(1792, 896) << 160.0 << "Android" << 152.0 << 41.0 << 147.0
                                         << 157.0 << 187.0 << -1.0;
        QTest::newRow("7.7 inches high: never scaled up") << QSize(2048, 1536) << 200.0 << "Android" << 190.0
                                                          << 60.0 << 185.0 << 195.0 << 225.0 << -1.0;
        // 600 pixels at 170 dpi are about 3.5 inches, yet on this system the pager keeps its 190.
        // The last update goes to 175 inside it; the other rows have -1, where that place is not
        // used.
        QTest::newRow("QNX") << QSize(1024, 600) << 170.0 << "QNX 2.1" << 190.0 << 60.0 << 185.0 << 195.0
                             << 225.0 << 175.0;
        QTest::newRow("under 600 units high") << QSize(1280, 800) << 240.0 << "Android" << 190.0 * 800 / 240 / 7
                                              << (190.0 * 800 / 240 / 7 - 70) / 2 << 190.0 * 800 / 240 / 7 - 5
                                              << 190.0 * 800 / 240 / 7 + 5 << 190.0 * 800 / 240 / 7 + 35
                                              << -1.0; // 175 would be below the pager, over the list
        // A density of 0 gives no height in inches, since it would be the divisor. The full size
        // is used then.
        QTest::newRow("density 0") << QSize(1024, 768) << 0.0 << "Android" << 190.0 << 60.0 << 185.0 << 195.0
                                   << 225.0 << -1.0;
    }
    void tabletSizing()
    {
        QFETCH(QSize, resolution);
        QFETCH(double, dpi);
        QFETCH(QString, os);
        DeviceFacts facts;
        facts.resolution = resolution;
        facts.dpi = dpi;
        facts.os = os;
        // A static function of the device's facts, so no screen has to be built for it.
        const auto s = LocationsViewLogic::tabletSizing(facts);
        QTEST(s.pagerHeight, "pager");
        QTEST(s.navTop, "nav");
        QTEST(s.dotsTop, "dots");
        QTEST(s.bandTop, "band");
        QTEST(s.listTop, "list");
        QTEST(s.lastUpdateTop, "lastUpdate");
    }

    // ---- search

    void searchMatches_data()
    {
        // The ids are places in the list that searchMatches builds: 0 Home, 1 Holiday Cabin, 2
        // Lake House, 3 Cabin, 4 Hotel, 5 Boathouse with a leading blank, 6 without a name, 7 with
        // a number for a name. "ho" finds 0, 1 and 4 but not 2, since only the start of a name
        // counts.
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("prefix of a name") << "ho" << QList<int>{0, 1, 4};
        QTest::newRow("letter case") << "HO" << QList<int>{0, 1, 4};
        QTest::newRow("mixed case") << "Ho" << QList<int>{0, 1, 4};
        QTest::newRow("inside a name does not match") << "house" << QList<int>{};
        QTest::newRow("owner's name") << "grandma" << QList<int>{3};
        QTest::newRow("owner of a plain location") << "pat" << QList<int>{4};
        QTest::newRow("empty lists all") << "" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("untrimmed query") << " ho" << QList<int>{};
        QTest::newRow("leading blank in a name") << " b" << QList<int>{5};
        QTest::newRow("no name: owner only") << "x" << QList<int>{6};
        QTest::newRow("a number for a name") << "12" << QList<int>{7};
    }
    void searchMatches()
    {
        QFETCH(QString, query);
        QFETCH(QList<int>, ids);
        QJsonArray list = named({"Home", "Holiday Cabin", "Lake House"});
        list.append(location("Cabin", 1, "grandma@example", true));
        list.append(location("Hotel", 1, "pat@example"));
        list.append(location(" Boathouse"));
        // No name at all and, below, a number in its place: the search has to cope with both. The
        // first is found by its owner, the second by the digits of 1207.
        list.append(QJsonObject{{"owner", "xavier@example"}});
        list.append(QJsonObject{{"name", 1207}});
        QList<int> got;
        for (const auto &item : LocationSearch::search(list, query))
            got.append(item.id);
        QCOMPARE(got, ids);
    }

    // An empty query returns the whole list in its order, which makes the items easy to check. The
    // second line is filled only for a shared location; having an owner is not enough.
    void searchItems()
    {
        QJsonArray list = named({"Home"});
        list.append(location("Cabin", 1, "grandma@example", true));
        list.append(location("Hotel", 1, "pat@example"));
        const auto items = LocationSearch::search(list, "");
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0].name2, QString());
        QCOMPARE(items[1].name, QString("Cabin"));
        QCOMPARE(items[1].name2, QString("Owner: grandma@example"));
        QCOMPARE(items[2].name2, QString()); // an owner, but not shared
    }

    void searchPanel()
    {
        show(named({"Home", "Holiday Cabin", "Lake House"}));
        QSignalSpy focus(logic.get(), &LocationsViewLogic::focusSearchInput);
        logic->searchButtonClicked();
        QVERIFY(logic->search()->open());
        QCOMPARE(logic->actionBar()->title(), QString("Search"));
        QVERIFY(!logic->actionBar()->actionButtonVisible());
        QCOMPARE(logic->search()->results()->rowCount(), 3);
        // The input field is asked to take the focus 50 ms after the opening, not within the
        // click.
        clock->advance(50);
        QCOMPARE(focus.count(), 1);

        logic->search()->setQuery("LA");
        QCOMPARE(logic->search()->results()->rowCount(), 1);
        // A pick keeps the query, selects the first thermostat and redraws
        // 100 ms later.
        Locations::setEquipmentSelectedIndex(1);
        // The 0 is a place in the results, not in the list. "LA" left only Lake House, whose id is
        // 2, and this id becomes the selected location.
        logic->searchPicked(0);
        QVERIFY(!logic->search()->open());
        QCOMPARE(logic->actionBar()->title(), QString("My Locations"));
        QVERIFY(logic->actionBar()->actionButtonVisible());
        QCOMPARE(Locations::locationSelectedIndex(), 2);
        QCOMPARE(Locations::equipmentSelectedIndex(), 0);
        // The selection has moved already but the pager has not; it follows after 100 ms.
        QCOMPARE(logic->pager()->index(), 0);
        clock->advance(100);
        QCOMPARE(logic->pager()->index(), 2);
        QCOMPARE(logic->equipment()->rows().first().name, QString("Lake House 1"));
        logic->searchButtonClicked();
        QCOMPARE(logic->search()->query(), QString("LA"));
        QCOMPARE(logic->search()->results()->rowCount(), 1);

        // A new list while the panel shows: the results follow it.
        answer(named({"Lake House", "Home"}));
        // Lake House is now first in the list. The result must carry its new id 0, because a pick
        // through the old 2 would point past the end.
        QCOMPARE(logic->search()->results()->get(0).id, 0);
        QCOMPARE(logic->actionBar()->title(), QString("Search")); // the phone's title stays

        // Cancel empties the query: the next opening lists every location.
        logic->searchCancelClicked();
        QCOMPARE(logic->search()->query(), QString());
        logic->searchButtonClicked();
        QCOMPARE(logic->search()->results()->rowCount(), 2);
    }

    void softKeyboard()
    {
        show(named({"Home", "Cabin"}));
        double height = 0;
        // Puts a variable in the place of the real keyboard, so its height can be set by the test.
        logic->setKeyboardHeightForTest([&] { return height; });
        logic->searchButtonClicked();
        height = 216;
        logic->keyboardShown();
        // The panel makes room 100 ms after the keyboard reports itself. Until then its bottom
        // stays at 0.
        clock->advance(99);
        QCOMPARE(logic->search()->bottom(), 0);
        clock->advance(1);
        QCOMPARE(logic->search()->bottom(), 216);
        // A touch on the results gives the room back at once. The cancel further down must do the
        // same.
        logic->searchListPressed();
        QCOMPARE(logic->search()->bottom(), 0);
        logic->keyboardShown();
        clock->advance(100);
        logic->searchCancelClicked();
        QCOMPARE(logic->search()->bottom(), 0);
    }

    // ---- parts told on their own

    // Each part of the screen tells its view only when one of its own values
    // changes; the tablet change host tells through the screen itself.
    void partsTellOnlyTheirOwnChanges_data()
    {
        // The last column names the parts that must tell, and the comparison is exact, so one
        // signal too many fails as well as one too few. The names stand in alphabetical order, not
        // in that of the list of parts.
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("search opens") << false << "search" << QStringList{"actionBar", "search"};
        // Typing changes the results, which are a model of their own and tell the list directly.
        // The search part has nothing to say.
        QTest::newRow("typing") << false << "type" << QStringList{};
        QTest::newRow("soft keyboard") << false << "keyboard" << QStringList{"search"};
        QTest::newRow("next location, phone") << false << "next" << QStringList{"pager"};
        // The tablet's title is the location's name, so the action bar changes along with the
        // pager. The phone's title stays the same for all locations.
        QTest::newRow("next location, tablet") << true << "next" << QStringList{"actionBar", "pager"};
        QTest::newRow("options") << false << "options" << QStringList{"alert"};
        QTest::newRow("refresh tapped") << false << "refresh" << QStringList{"refresh"};
        QTest::newRow("refresh failed") << false << "fault" << QStringList{"popups", "refresh"};
        QTest::newRow("row tapped, phone") << false << "row" << QStringList{"popups", "rows"};
        // The tablet's change host tells of the change it holds; the screen has nothing new.
        QTest::newRow("change edited, tablet") << true << "edit" << QStringList{"host"};
    }
    void partsTellOnlyTheirOwnChanges()
    {
        QFETCH(bool, tablet);
        QFETCH(QString, action);
        show(named({"Home", "Cabin", "Office"}), tablet);
        logic->setKeyboardHeightForTest([] { return 216.0; });
        // What an action needs beforehand is done before the spies are attached, so its signals
        // are not taken for the action's own.
        if (action == QLatin1String("type") || action == QLatin1String("keyboard"))
            logic->searchButtonClicked();
        if (action == QLatin1String("fault"))
            logic->refreshTapped();
        QList<std::pair<QString, QObject *>> parts{
            {"pager", logic->pager()},   {"actionBar", logic->actionBar()}, {"search", logic->search()},
            {"popups", logic->popups()}, {"alert", logic->alert()},         {"refresh", logic->refresh()},
            {"rows", logic->rows()},     {"sizing", logic->sizing()},       {"screen", logic.get()}};
        // The phone has no change host, and a null object cannot be watched.
        if (logic->changeHost())
            parts.append({"host", logic->changeHost()});
        const PartSpies spies(parts);

        if (action == QLatin1String("search")) {
            logic->searchButtonClicked();
        } else if (action == QLatin1String("type")) {
            logic->search()->setQuery("Ca");
            QCOMPARE(logic->search()->results()->rowCount(), 1);
        } else if (action == QLatin1String("keyboard")) {
            logic->keyboardShown();
            clock->advance(LocationsViewLogic::KeyboardDelayMs);
        } else if (action == QLatin1String("next")) {
            logic->rightNavClicked();
        } else if (action == QLatin1String("options")) {
            logic->actionButtonClicked();
        } else if (action == QLatin1String("refresh")) {
            logic->refreshTapped();
        } else if (action == QLatin1String("fault")) {
            fault();
        } else if (action == QLatin1String("row")) {
            logic->rowTapped(1);
        } else if (action == QLatin1String("edit")) {
            // The event is fired directly, without a control screen beside the list; the change
            // host listens to the event alone.
            AppEvents::events()->fire("equipment_change_start");
        }

        QTEST(spies.told(), "told");
    }

    // ---- options, account, sign-out

    void optionsAndSignOut()
    {
        show(named({"Home", "Cabin"}));
        logic->pagerChanged(1);
        logic->actionButtonClicked();
        QVERIFY(logic->alert()->open());
        QCOMPARE(logic->alert()->title(), QString("Options"));
        logic->accountButtonClicked();
        QCOMPARE(logic->alert()->title(), QString("Account"));
        QCOMPARE(logic->alert()->kind(), QString("account"));
        // Two locations with two thermostats each. The account counts all of them, not those of
        // the selected location.
        QCOMPARE(logic->alert()->account().value("equipmentCount").toInt(), 4);
        logic->actionAccepted();
        QVERIFY(!logic->alert()->open());

        QSignalSpy back(logic.get(), &LocationsViewLogic::returnToFirstScreen);
        logic->actionButtonClicked();
        logic->signOut();
        QVERIFY(!logic->alert()->open());
        QCOMPARE(back.count(), 1);
        // The test selected location 1 at its start, so the 0 shows that signing out resets the
        // shared selection for the next account.
        QCOMPARE(Locations::locationSelectedIndex(), 0);
        // Leaving the navigator stops the loop.
        logic->setScreenActive(false);
        clock->advance(60000);
        QCOMPARE(requests, 0);
    }

    // Back while the busy pop-up waits (a row's push, a retry) does nothing;
    // afterwards it goes back as usual.
    void backWhileBusy_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QString>("busy");
        QTest::newRow("phone row push") << false << "row";
        QTest::newRow("phone retry") << false << "retry";
        QTest::newRow("tablet retry") << true << "retry";
    }
    void backWhileBusy()
    {
        QFETCH(bool, tablet);
        QFETCH(QString, busy);
        show(named({"Home", "Cabin"}), tablet);
        // Counts the presses that nobody took. While the pop-up waits, press() has to return true
        // and leave this count alone.
        QSignalSpy unhandled(BackKey::instance(), &BackKey::unhandled);
        QSignalSpy open(logic.get(), &LocationsViewLogic::openThermostat);
        if (busy == "row")
            logic->rowTapped(0);
        else
            logic->offlineRetry();
        QVERIFY(logic->popups()->loadingOpen());
        QVERIFY(BackKey::instance()->press());
        QVERIFY(BackKey::instance()->press()); // every press while it waits
        QCOMPARE(unhandled.count(), 0);
        // Ends the busy time in the way that belongs to it: a row's push by the clock, a retry by
        // the answer.
        if (busy == "row")
            clock->advance(LocationsViewLogic::RowOpenDelayMs);
        else
            answer(named({"Home", "Cabin"}));
        QVERIFY(!logic->popups()->loadingOpen());
        QCOMPARE(open.count(), busy == "row" ? 1 : 0);
        // The same press now returns false and is reported as unhandled, so the pop-up has let go
        // of the key.
        QVERIFY(!BackKey::instance()->press());
        QCOMPARE(unhandled.count(), 1);
    }

    // ---- tablet change-confirmation host

    void panelAfterTheLastStepThenSend()
    {
        // The second step restarts the wait. With steps at 0 and 300 ms the panel comes at 800 ms,
        // not at 500.
        host();
        warmer();
        clock->advance(300);
        warmer();
        QCOMPARE(appEvents, QStringList({"start", "start"}));
        QVERIFY(logic->changeHost()->changeWaiting());
        clock->advance(499);
        QCOMPARE(logic->changeHost()->viewState(), QString("default"));
        clock->advance(1);
        QCOMPARE(logic->changeHost()->viewState(), QString("edit"));
        QVERIFY(!logic->changeHost()->changeWaiting());
        // Two steps from 68. The new value is in the stored list already, although nothing has
        // been sent.
        QCOMPARE(heatOf(0, 0), 70.0);

        // The click fires accept, and the control screen answers it with the one send. The change
        // is over only with the stop, which the service's answer brings.
        logic->changeHost()->sendClicked();
        QCOMPARE(appEvents, QStringList({"start", "start", "accept"}));
        QCOMPARE(sends, 1);
        QCOMPARE(logic->changeHost()->viewState(), QString("edit")); // until the send ends
        Locations::injectAnswerForTest("mode", R"({"result":{}})");
        QCOMPARE(appEvents, QStringList({"start", "start", "accept", "stop"}));
        QCOMPARE(logic->changeHost()->viewState(), QString("default"));
        QCOMPARE(heatOf(0, 0), 70.0);
        // The baseline has taken over the value that was sent, so 70 and no longer 68 is now the
        // accepted state.
        QCOMPARE(Locations::baseline()[0].toObject()["equipment"].toArray()[0].toObject()["heat"].toDouble(), 70.0);

        // The check after the stop finds the list just stamped: the next
        // refresh comes from the running timer, not at once.
        clock->advance(0);
        QCOMPARE(requests, 0);
        QVERIFY(logic->refreshTimerActive());
    }

    // A failed send brings no stop. The panel stays open with the change in it and holds back the
    // refresh, here for a full minute, until the user cancels.
    void failedSendKeepsThePanel()
    {
        host();
        showPanel();
        logic->changeHost()->sendClicked();
        Locations::injectAnswerForTest("fault:mode", QString());
        QCOMPARE(appEvents, QStringList({"accept"}));
        QCOMPARE(logic->changeHost()->viewState(), QString("edit"));
        clock->advance(60000);
        QCOMPARE(requests, 0);

        logic->changeHost()->cancelClicked();
        // The cancel comes before the stop: the old values are back in the list by the time the
        // change counts as finished.
        QCOMPARE(appEvents, QStringList({"accept", "cancel", "stop"}));
        QCOMPARE(logic->changeHost()->viewState(), QString("default"));
        QCOMPARE(heatOf(0, 0), 68.0);
        // The restored list is stamped now: the loop goes on from there.
        clock->advance(0);
        QCOMPARE(requests, 0);
        QVERIFY(logic->refreshTimerActive());
        // Ten seconds from the cancel, although the data were fetched more than a minute ago.
        clock->advance(10000);
        QCOMPARE(requests, 1);
    }

    // While a change is edited, waits or shows, no tick, tap or retry starts
    // a refresh and the edited values stay.
    void changeHoldsTheRefresh_data()
    {
        QTest::addColumn<QString>("hold");
        QTest::newRow("editing") << "editing";
        QTest::newRow("waiting") << "waiting";
        QTest::newRow("shown") << "shown";
    }
    void changeHoldsTheRefresh()
    {
        QFETCH(QString, hold);
        host();
        if (hold == "editing") {
            // This event marks an edit in progress but announces no step, so no panel is on its
            // way. The other two cases begin with a real step.
            AppEvents::events()->fire("equipment_change_start_only");
            QVERIFY(logic->changeHost()->editing());
        } else {
            warmer();
            if (hold == "shown")
                clock->advance(500);
        }
        const double heat = heatOf(0, 0);
        // The waiting case has to stay under the 500 ms after which the panel opens. The others
        // run for 30 s, well past the ten seconds at which the loop would ask.
        clock->advance(hold == "waiting" ? 300 : 30000);
        logic->refreshTapped();
        logic->offlineRetry();
        QCOMPARE(requests, 0);
        QVERIFY(!logic->popups()->loadingOpen());
        QCOMPARE(heatOf(0, 0), heat);
        if (hold == "editing") {
            // Held until the stop, however long that takes.
            AppEvents::events()->fire("equipment_change_stop");
            QVERIFY(!logic->changeHost()->editing());
            clock->advance(0);
            // The list is 30 s old when the stop comes, so the refresh held back starts at once.
            // advance(0) runs what is due without moving the time.
            QCOMPARE(requests, 1);
        }
    }

    // A mode picked as its pop-up closes: the pop-up's stop and the mode's
    // step come together; the panel still follows the step by 500 ms and the
    // stale data start no refresh that would replace the picked mode.
    void modePickedAsThePopupCloses()
    {
        host();
        AppEvents::events()->fire("equipment_change_start_only");
        // Makes the list older than 11,000 ms, so that the first stop would lead to a refresh if
        // no new step followed it.
        clock->advance(20000);
        AppEvents::events()->fire("equipment_change_stop");
        Locations::events()->fire("equipmentModeCool");
        AppEvents::events()->fire("equipment_change_stop");
        QCOMPARE(appEvents, QStringList({"start_only", "stop", "start", "stop"}));
        // The check after a stop runs only now, not within the event. By this time the mode's step
        // is waiting, and this holds the refresh back.
        clock->advance(0);
        QCOMPARE(requests, 0);
        clock->advance(499);
        QCOMPARE(logic->changeHost()->viewState(), QString("default"));
        clock->advance(1);
        QCOMPARE(logic->changeHost()->viewState(), QString("edit"));
        QCOMPARE(requests, 0);
    }

    // Another thermostat or location: the change is discarded first, whether
    // its panel shows or still waits, and no panel comes for it later.
    void selectionDiscardsTheChange_data()
    {
        // Five ways to select something, each with the panel open and with it still to come. A tap
        // on the row already selected is among them and discards the change too.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("shown");
        for (const char *how : {"row", "pager", "arrow", "search", "same row"}) {
            QTest::addRow("%s while shown", how) << how << true;
            QTest::addRow("%s while waiting", how) << how << false;
        }
    }
    void selectionDiscardsTheChange()
    {
        QFETCH(QString, how);
        QFETCH(bool, shown);
        host();
        if (shown) {
            showPanel();
        } else {
            warmer();
            // showPanel() clears the events itself; after a single step it has to be done here, so
            // both cases compare only what the selection fires.
            appEvents.clear();
        }
        if (how == "row") {
            logic->rowTapped(1);
        } else if (how == "same row") {
            logic->rowTapped(0);
        } else if (how == "pager") {
            logic->pagerChanged(1);
        } else if (how == "arrow") {
            logic->rightNavClicked();
        } else if (how == "search") {
            logic->searchButtonClicked();
            logic->search()->setQuery("Cabin");
            // "Cabin" leaves one result, which is the second location.
            logic->searchPicked(0);
        }
        QCOMPARE(appEvents, QStringList({"cancel", "stop"}));
        // Reads the thermostat that was being changed, even when another one is selected by now:
        // its heat is back at 68.
        QCOMPARE(heatOf(0, 0), 68.0);
        // Twice the panel's delay, so a wait that was not stopped would have opened it.
        clock->advance(1000);
        QCOMPARE(logic->changeHost()->viewState(), QString("default"));
        QVERIFY(!logic->changeHost()->changeWaiting());
        QVERIFY(!control->changePending());
    }

    // Leaving, with a change waiting or shown: the cancel and its stop come
    // first, and the screen ends inactive with its loop stopped, even when
    // the stop finds the data old.
    void deactivationCancelsFirst_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("screenLeaves");
        QTest::addColumn<QStringList>("events");
        // A change that was never announced by a step, or one that has been sent long ago, leaves
        // nothing to cancel. Those two rows expect no events.
        const QStringList cancelled{"cancel", "stop"};
        QTest::newRow("background while waiting") << "waiting" << false << cancelled;
        QTest::newRow("background while shown") << "shown" << false << cancelled;
        QTest::newRow("screen leaves while shown") << "shown" << true << cancelled;
        QTest::newRow("background long after a send") << "sent" << false << QStringList();
        QTest::newRow("background while editing") << "editing" << false << QStringList();
    }
    void deactivationCancelsFirst()
    {
        QFETCH(QString, state);
        QFETCH(bool, screenLeaves);
        QFETCH(QStringList, events);
        host();
        if (state == "waiting") {
            warmer();
        } else if (state == "shown") {
            showPanel();
        } else if (state == "editing") {
            AppEvents::events()->fire("equipment_change_start_only");
        } else if (state == "sent") {
            showPanel();
            logic->changeHost()->sendClicked();
            // The answer ends the send. The minute after it lets the loop ask again, and the list
            // that follows completes that refresh, so the state is one of normal running.
            Locations::injectAnswerForTest("mode", R"({"result":{}})");
            clock->advance(60000);
            answer(editableAccount());
        }
        // Puts the list past the age of 11,000 ms. The stop fired on leaving then finds old data
        // and would start a refresh if the screen still counted as active.
        clock->advance(20000);
        // Some states have let the loop send requests by now, so the end is compared with this
        // count and not with 0.
        const int before = requests;
        appEvents.clear();
        if (screenLeaves)
            logic->setScreenActive(false);
        else
            AppLifecycle::instance()->setActive(false);
        QCOMPARE(appEvents, events);
        QVERIFY(!logic->isActiveFlag());
        QVERIFY(!logic->refreshTimerActive());
        clock->advance(60000);
        QCOMPARE(requests, before);
        QCOMPARE(logic->changeHost()->viewState(), QString("default"));
        if (state == "waiting" || state == "shown")
            QCOMPARE(heatOf(0, 0), 68.0);
    }

    // A refresh out when the first step comes: the step is refused, so its
    // answer cannot replace an unsent value, and no panel follows.
    void stepWhileARefreshIsOut()
    {
        host();
        logic->refreshTapped();
        QVERIFY(logic->refresh()->refreshing());
        QJsonArray server = editableAccount();
        warmer();
        QCOMPARE(appEvents, QStringList());
        QCOMPARE(heatOf(0, 0), 68.0);
        answer(server);
        clock->advance(1000);
        QCOMPARE(logic->changeHost()->viewState(), QString("default"));
        // With the answer in, the same step is accepted: it fires its start event and raises the
        // heat from 68 to 69.
        warmer();
        QCOMPARE(appEvents, QStringList({"start"}));
        QCOMPARE(heatOf(0, 0), 69.0);
    }

    // The phone screen hears none of the host's events.
    void phoneIgnoresChangeEvents()
    {
        show(named({"Home"}));
        AppEvents::events()->fire("equipment_change_start_only");
        AppEvents::events()->fire("equipment_change_start");
        clock->advance(1000);
        QVERIFY(!logic->changeHost());
        clock->advance(10000);
        // One second and ten more have passed, and the loop has asked at its usual time. The
        // change events have not held it back as they would on the tablet.
        QCOMPARE(requests, 1);
    }

    // An account without locations sees nothing but the overlay, so signing out has to work from
    // there, with no list behind it.
    void signOutFromOverlay()
    {
        show(QJsonArray());
        QSignalSpy back(logic.get(), &LocationsViewLogic::returnToFirstScreen);
        logic->signOut();
        QCOMPARE(back.count(), 1);
    }
};

// Starts a core application without a window system, which is enough because the tests touch only
// the logic classes.
QTEST_GUILESS_MAIN(TestLocationsViewLogic)
#include "tst_locationsviewlogic.moc"
