/*
 * Drives a real ThermostatControlViewLogic through its event requests and pop-up calls, and checks
 * what it writes, sends and announces. A test loads an account with show(), fires a request on the
 * Locations channel, answers the pop-up, then feeds the outcome back with result(). Senders and
 * refresh starters are replaced by recorders, so a send stays unanswered until the test injects an
 * answer. Each check compares two copies of the account: the current list, which takes a change at
 * once, and the baseline, which follows when a result succeeds. The events meant for the tablet's
 * host are collected on the side and compared as an ordered list.
 */
#include "TestSupport.h"
#include "ThermostatTestData.h"

#include "controllers/Locations.h"
#include "utils/Clock.h"
#include "utils/EventChannel.h"
#include "views/logic/locations/LocationsViewLogic.h"
#include "views/logic/thermostat/ChangeHost.h"
#include "views/logic/thermostat/ThermostatControlViewLogic.h"

#include <QTest>

using namespace ThermostatTestData;

// The control screen's mode and override pop-ups, the unoccupied question and
// the changes sent without the confirmation panel, on both layouts, over a
// hand-moved clock with the cloud calls recorded instead of made.
class TestThermostatPopups : public QObject
{
    Q_OBJECT

    struct Sent
    {
        // Also the name the answer must arrive under, so tests pass the same string to result().
        QString operation;
        // Minutes for "overrideTime", with 0 for a cancel; 1 or 0 for "forceUnoccupied".
        int value;
        QJsonObject record; // the selected thermostat at the send
    };

    // Declared before the view, so that default destruction too would take the view down first;
    // cleanup() keeps the same order explicitly.
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ThermostatControlViewLogic> view;
    // Counts the refreshes the view wanted to start. Nothing answers them, so a started refresh
    // stays in progress until a test injects its answer.
    int refreshes = 0;
    int modeSends = 0;
    QList<Sent> sent;
    // Names in the order they were fired. The tests compare the whole list, so an extra or swapped
    // event fails as surely as a missing one.
    QStringList hostEvents;
    // Kept for cleanup() to disconnect. The test object outlives the single test, so listeners
    // left connected could pile up and record one event several times.
    QMetaObject::Connection hostListener;
    // Stands for the control a pop-up is attached to; only its address matters, which tests
    // compare with popups()->anchor().
    QObject anchor;

    // An office thermostat: commercial, in its first occupied period.
    static QJsonObject office(const QJsonObject &changes = {})
    {
        // The caller's changes are merged over these defaults before the result goes over the
        // plain thermostat, so a caller's value wins: {"schedulePart", 3} replaces the 0 here.
        return with(thermostat(5, "Lobby"), with({{"kind", 1}, {"schedule", 1}, {"schedulePart", 0}, {"forceUnocc", 0},
                                                  {"overrState", 0}, {"overrTimer", 0}, {"mode", 3}},
                                                 changes));
    }
    static QJsonArray officeAccount(const QJsonObject &changes = {})
    {
        return {location("Office", {office(changes), thermostat(6)})};
    }
    // A house thermostat that is away with its program on.
    static QJsonArray houseAccount()
    {
        return {location("Home", {with(thermostat(1), {{"away", 1}, {"schedule", 1}}), thermostat(2)})};
    }

    // Every test calls this first. The list has to be in place before the view is built, and the
    // recorders before the screen becomes active, so that a refresh begun by the activation is
    // counted instead of made. Clearing the events last leaves only those the test itself causes.
    void show(bool tablet, const QJsonArray &list)
    {
        Locations::setLocations(list);
        view = std::make_unique<ThermostatControlViewLogic>(tablet, nullptr);
        view->setRefreshStarterForTest([this] { ++refreshes; });
        view->setModeSenderForTest([this] { ++modeSends; });
        // The selected record is captured inside the send, which proves that the new values are
        // written before the call goes out, not after it.
        view->setImmediateSenderForTest([this](const QString &op, int value) {
            sent.append({op, value, Locations::equipmentObject()});
        });
        view->setScreenActive(true);
        hostEvents.clear();
    }
    // The anchor travels as the event's argument, the way a page would name the control that was
    // pressed.
    void request(const char *name) { Locations::events()->fire(QString::fromLatin1(name), &anchor); }
    static QJsonValue selected(const char *key) { return Locations::equipmentObject().value(QLatin1String(key)); }
    // Reads the same field as selected(), but from the baseline. A pending change shows as a
    // difference between the two: after a mode pick selected("mode") is 2 while confirmed("mode")
    // is still 3.
    static QJsonValue confirmed(const char *key)
    {
        return Locations::baseline()
            .at(Locations::locationSelectedIndex())
            .toObject()
            .value("equipment")
            .toArray()
            .at(Locations::equipmentSelectedIndex())
            .toObject()
            .value(QLatin1String(key));
    }
    // A success answers under the operation's own name with an empty result object; a failure
    // answers under the name prefixed with "fault:", for example "fault:vacation", and carries no
    // body.
    static void result(const QString &op, bool ok)
    {
        Locations::injectAnswerForTest(ok ? op : QStringLiteral("fault:") + op, ok ? R"({"result":{}})" : QString());
    }
    // The data are old enough that a resume refreshes at once.
    void makeStale() { Locations::setLocationLastUpdate(Clock::current().now().addMSecs(-20000)); }

    // Runs one road of the pop-ups to its send (or to its close); returns
    // the operation the road's result comes on, or "" for a road that sends nothing.
    QString road(const QString &name)
    {
        // The two toggles open no pop-up: the request alone leads to the send.
        if (name == QLatin1String("away")) {
            request("equipmentAwayToggle");
            return QStringLiteral("vacation");
        }
        if (name == QLatin1String("program")) {
            request("equipmentProgramToggle");
            return QStringLiteral("schedule");
        }
        // Needs an account in an occupied period, otherwise the same request opens the callout and
        // there is no question to accept. accountFor() pairs each name with a fitting account.
        if (name == QLatin1String("question accepted")) {
            request("equipmentOverridePopup");
            view->unoccAccepted();
            return QStringLiteral("forceUnoccupied");
        }
        if (name == QLatin1String("question declined")) {
            request("equipmentOverridePopup");
            view->unoccDeclined();
            return QString();
        }
        if (name == QLatin1String("duration")) {
            request("equipmentOverridePopup");
            view->overrideDurationPicked("90");
            return QStringLiteral("overrideTime");
        }
        if (name == QLatin1String("cancel")) {
            request("equipmentOverridePopup");
            view->overrideCancelClicked();
            return QStringLiteral("overrideTime");
        }
        if (name == QLatin1String("override closed")) {
            request("equipmentOverridePopup");
            view->overrideCloseClicked();
            return QString();
        }
        if (name == QLatin1String("mode closed")) {
            request("equipmentModePopup");
            view->modeCloseClicked();
            return QString();
        }
        // The fall-through for every name not matched above, so a misspelt road silently runs a
        // mode pick. It returns an empty string because the pick waits for Send and has no result
        // of its own yet.
        request("equipmentModePopup"); // "mode picked"
        view->modePicked(2);
        return QString();
    }
    // The account each road starts from.
    static QJsonArray accountFor(const QString &road)
    {
        if (road == QLatin1String("away") || road == QLatin1String("program"))
            return houseAccount();
        // A running override makes the button open the callout instead of the question, and gives
        // the cancel something to cancel.
        if (road == QLatin1String("cancel") || road == QLatin1String("override closed"))
            return officeAccount({{"overrState", 1}, {"overrTimer", 60}});
        // The scheduled unoccupied period is the state in which the callout opens with no override
        // running yet.
        if (road == QLatin1String("duration"))
            return officeAccount({{"schedulePart", 3}});
        // The defaults suit the rest: an occupied period brings up the question, and the mode
        // callout needs no special state.
        return officeAccount();
    }

private slots:
    // Qt Test runs init() and cleanup() around every data row, not just around every test
    // function, so no row sees the counters or the account of the row before.
    void init()
    {
        TestSupport::resetAll();
        clock = std::make_unique<ManualClock>();
        refreshes = 0;
        modeSends = 0;
        sent.clear();
        hostEvents.clear();
        // The prefix covers the three names the tests expect, ending in start, start_only and
        // stop, and leaves other application events out of the list.
        hostListener = connect(AppEvents::events(), &EventChannel::fired, this, [this](const QString &name) {
            if (name.startsWith(QLatin1String("equipment_change_st")))
                hostEvents << name;
        });
    }
    // The listener goes first, so nothing fired while the view is torn down is recorded; the view
    // goes before the hand-moved clock it ran on.
    void cleanup()
    {
        disconnect(hostListener);
        view.reset();
        clock.reset();
    }

    // ---- what the override button opens

    void overrideChoice_data()
    {
        // Changes to the default office record. When "question" is true the callout stays shut and
        // the two cancel columns are not checked.
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<bool>("question");
        QTest::addColumn<bool>("cancelEnabled");
        QTest::addColumn<QString>("cancelText");
        const QString plain = QStringLiteral("Cancel Override");
        QTest::newRow("first occupied period") << QJsonObject{} << true << false << plain;
        QTest::newRow("third occupied period") << QJsonObject{{"schedulePart", 2}} << true << false << plain;
        // A null period counts as an occupied one, so the question is asked.
        QTest::newRow("part missing") << QJsonObject{{"schedulePart", QJsonValue()}} << true << false << plain;
        QTest::newRow("scheduled unoccupied period")
            << QJsonObject{{"schedulePart", 3}} << false << false << plain;
        // 90 minutes is one hour and 30 minutes over, hence "1h 30m"; whole hours drop the minutes
        // and times under an hour drop the hours.
        QTest::newRow("override 90 min")
            << QJsonObject{{"overrState", 1}, {"overrTimer", 90}} << false << true << "Cancel Override (1h 30m)";
        // Numbers may arrive as strings; "1" and "240" must work like 1 and 240.
        QTest::newRow("override as text")
            << QJsonObject{{"overrState", "1"}, {"overrTimer", "240"}} << false << true << "Cancel Override (4h)";
        QTest::newRow("forced unoccupied, no time")
            << QJsonObject{{"forceUnocc", 1}, {"schedulePart", 3}} << false << true << plain;
        // With both active, the label takes the override's time, matching the cancel, which ends
        // the override first.
        QTest::newRow("override and forced unoccupied")
            << QJsonObject{{"forceUnocc", 1}, {"overrState", 1}, {"overrTimer", 30}} << false << true
            << "Cancel Override (30m)";
    }
    void overrideChoice()
    {
        QFETCH(QJsonObject, fields);
        QFETCH(bool, question);
        QFETCH(bool, cancelEnabled);
        QFETCH(QString, cancelText);
        show(false, officeAccount(fields));
        request("equipmentOverridePopup");
        QCOMPARE(view->popups()->unoccOpen(), question);
        // One request opens exactly one of the two pop-ups.
        QCOMPARE(view->popups()->overrideCalloutOpen(), !question);
        if (!question) {
            QCOMPARE(view->popups()->overrideCancelEnabled(), cancelEnabled);
            QCOMPARE(view->popups()->overrideCancelText(), cancelText);
            QCOMPARE(view->popups()->anchor(), &anchor);
            // A disabled cancel button does nothing.
            view->overrideCancelClicked();
            QCOMPARE(sent.size(), cancelEnabled ? 1 : 0);
        } else {
            QCOMPARE(view->popups()->unoccTitle(), QString("Active Unoccupied Period"));
            QCOMPARE(view->popups()->unoccText(),
                     QString("Are you sure you want to enter unoccupied period for the remainder of the day?"));
        }
    }

    // ---- what each choice writes and sends

    void durations_data()
    {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("timeText");
        // Indexed in step with the minutes: i = 2 gives 30 * 3 = 90 and "1h 30m". The last entry,
        // i = 7, is 240 minutes, the longest choice.
        const char *texts[] = {"30m", "1h", "1h 30m", "2h", "2h 30m", "3h", "3h 30m", "4h"};
        for (int i = 0; i < 8; ++i)
            QTest::newRow(qPrintable(QString::number(30 * (i + 1)))) << QString::number(30 * (i + 1)) << texts[i];
    }
    void durations()
    {
        QFETCH(QString, minutes);
        QFETCH(QString, timeText);
        show(false, officeAccount({{"schedulePart", 3}}));
        int redraws = 0;
        // Adds 1 for each "equipment" event, the one that redraws the page, and 0 for others.
        auto c = connect(Locations::events(), &EventChannel::fired, this, [&](const QString &name) {
            redraws += name == QLatin1String("equipment");
        });
        request("equipmentOverridePopup");
        view->overrideDurationPicked(minutes);
        // Disconnected before the result, so only the redraw made by the pick is counted; the
        // lambda also holds a reference to a local and must not outlive it.
        disconnect(c);
        QVERIFY(!view->popups()->overrideCalloutOpen());
        QVERIFY(view->alert()->loadingOpen());
        QCOMPARE(redraws, 1);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].operation, QString("overrideTime"));
        QCOMPARE(sent[0].value, minutes.toInt());
        QCOMPARE(sent[0].record.value("overrTimer").toInt(), minutes.toInt());
        QCOMPARE(sent[0].record.value("overrState").toInt(), 1);
        // The override puts the thermostat into an occupied period: the part moves from 3 to 0
        // along with the timer and the state.
        QCOMPARE(sent[0].record.value("schedulePart").toInt(), 0);
        result("overrideTime", true);
        QVERIFY(!view->alert()->loadingOpen());
        // The baseline takes the new length only once the result has succeeded.
        QCOMPARE(confirmed("overrTimer").toInt(), minutes.toInt());
        // The next opening offers to cancel it, with its length.
        request("equipmentOverridePopup");
        QVERIFY(view->popups()->overrideCancelEnabled());
        QCOMPARE(view->popups()->overrideCancelText(), "Cancel Override (" + timeText + ")");
    }

    void unknownDurationIgnored()
    {
        show(false, officeAccount({{"schedulePart", 3}}));
        request("equipmentOverridePopup");
        // 45 is within the range but no multiple of 30, and 270 is one step past the longest
        // choice. A refused value must leave the callout open, so the user can still choose.
        for (const char *bad : {"0", "45", "270", "abc", ""})
            view->overrideDurationPicked(bad);
        QVERIFY(sent.isEmpty());
        QVERIFY(view->popups()->overrideCalloutOpen());
    }

    void cancelBranches_data()
    {
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QJsonObject>("written");
        // Ending an override returns the record to the unoccupied period, part 3, although it
        // started in part 0.
        QTest::newRow("override")
            << QJsonObject{{"overrState", 1}, {"overrTimer", 90}} << "overrideTime"
            << QJsonObject{{"overrTimer", 0}, {"overrState", 0}, {"schedulePart", 3}};
        // Ending a forced unoccupied period goes the other way, from part 3 back to part 0.
        QTest::newRow("forced unoccupied")
            << QJsonObject{{"forceUnocc", 1}, {"schedulePart", 3}} << "forceUnoccupied"
            << QJsonObject{{"forceUnocc", 0}, {"schedulePart", 0}};
        // A single cancel ends only the override; forceUnocc stays 1 and would need a cancel of
        // its own.
        QTest::newRow("both: the override goes")
            << QJsonObject{{"forceUnocc", 1}, {"overrState", 1}, {"overrTimer", 30}} << "overrideTime"
            << QJsonObject{{"overrTimer", 0}, {"overrState", 0}, {"schedulePart", 3}, {"forceUnocc", 1}};
    }
    void cancelBranches()
    {
        QFETCH(QJsonObject, fields);
        QFETCH(QString, operation);
        QFETCH(QJsonObject, written);
        show(false, officeAccount(fields));
        request("equipmentOverridePopup");
        view->overrideCancelClicked();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].operation, operation);
        QCOMPARE(sent[0].value, 0);
        // Checks just the listed fields, so a row names what its branch writes, or what it must
        // leave alone.
        for (auto it = written.begin(); it != written.end(); ++it)
            QCOMPARE(sent[0].record.value(it.key()).toInt(), it.value().toInt());
    }

    void questionAccepted()
    {
        show(false, officeAccount({{"schedulePart", 2}}));
        request("equipmentOverridePopup");
        view->unoccAccepted();
        QVERIFY(!view->popups()->unoccOpen());
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].operation, QString("forceUnoccupied"));
        QCOMPARE(sent[0].value, 1);
        QCOMPARE(sent[0].record.value("forceUnocc").toInt(), 1);
        // The period is written as part 3 at once, from part 2, without waiting for the result.
        QCOMPARE(sent[0].record.value("schedulePart").toInt(), 3);
    }

    // ---- the mode callout

    void modeCallout_data()
    {
        QTest::addColumn<int>("modeavail");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("labels");
        // A position in the labels, not the mode's code: with only Off and Cool on offer, mode 2
        // sits at index 1. It is -1 when the current mode is not offered.
        QTest::addColumn<int>("selectedIndex");
        QTest::newRow("all four, auto") << 0 << 3 << QStringList{"Off", "Heat", "Cool", "Auto"} << 3;
        QTest::newRow("no auto, heat") << 1 << 1 << QStringList{"Off", "Heat", "Cool"} << 1;
        QTest::newRow("heat only, auto") << 2 << 3 << QStringList{"Off", "Heat"} << -1;
        QTest::newRow("cool only, cool") << 3 << 2 << QStringList{"Off", "Cool"} << 1;
        QTest::newRow("unknown code") << 9 << 1 << QStringList{} << -1;
    }
    void modeCallout()
    {
        QFETCH(int, modeavail);
        QFETCH(int, mode);
        QFETCH(QStringList, labels);
        QFETCH(int, selectedIndex);
        show(false, officeAccount({{"modeavail", modeavail}, {"mode", mode}}));
        request("equipmentModePopup");
        QVERIFY(view->popups()->modeCalloutOpen());
        QCOMPARE(view->popups()->modeLabels(), labels);
        QCOMPARE(view->popups()->modeSelectedIndex(), selectedIndex);
        QCOMPARE(view->popups()->anchor(), &anchor);
        // A position the bar does not have picks nothing; the close resumes.
        view->modePicked(labels.size());
        // labels.size() is the first position past the end; for the unknown code, with no labels,
        // that is 0. The callout closes all the same, but no change is left pending.
        QVERIFY(!view->popups()->modeCalloutOpen());
        QVERIFY(!view->changePending());
        QVERIFY(view->refreshTimerActive());
    }

    // The pick goes the ordinary road of a step, also when the close would
    // let a refresh start at once: the refresh never drops it.
    void modePickIsAStep_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<bool>("stale");
        QTest::newRow("phone") << false << false;
        QTest::newRow("phone, old data") << false << true;
        QTest::newRow("tablet") << true << false;
    }
    void modePickIsAStep()
    {
        QFETCH(bool, tablet);
        QFETCH(bool, stale);
        show(tablet, officeAccount());
        request("equipmentModePopup");
        // Aged after the opening and before the pick, so the data are already old when the pick
        // closes the callout, the moment a refresh could slip in and overwrite the new mode.
        if (stale)
            makeStale();
        view->modePicked(2); // Cool
        QVERIFY(!view->popups()->modeCalloutOpen());
        QCOMPARE(selected("mode").toInt(), 2);
        QCOMPARE(confirmed("mode").toInt(), 3);
        QVERIFY(view->changePending());
        QCOMPARE(refreshes, 0);
        if (tablet) {
            // Opening the callout gives start_only, closing it gives stop, and the picked mode
            // then gives start, which stays unmatched while the change waits.
            QCOMPARE(hostEvents,
                     QStringList({"equipment_change_start_only", "equipment_change_stop", "equipment_change_start"}));
            return;
        }
        QVERIFY(!view->refreshTimerActive());
        // The phone shows its Send panel only after a short delay, over by 500 ms; before that
        // sendClicked() would be tested in the wrong state.
        clock->advance(500);
        QCOMPARE(view->viewState(), QString("edit"));
        view->sendClicked();
        QCOMPARE(modeSends, 1);
    }

    // ---- results and the order of what the host hears

    void results_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QString>("roadName");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("events");
        const QString s0 = QStringLiteral("equipment_change_start_only");
        const QString s1 = QStringLiteral("equipment_change_stop");
        // Each layout gets five sending roads with two outcomes and three roads that send nothing,
        // 13 rows, so 26 in all.
        for (bool tablet : {false, true}) {
            const char *family = tablet ? "tablet" : "phone";
            const QStringList none;
            for (const char *r : {"away", "program", "question accepted", "duration", "cancel"}) {
                for (bool ok : {true, false})
                    QTest::addRow("%s, %s, %s", family, r, ok ? "success" : "fault")
                        << tablet << QString(r) << ok << (tablet ? QStringList{s0, s1} : none);
            }
            // "ok" is only filler here: results() never reads it for a road without an operation.
            for (const char *r : {"question declined", "override closed", "mode closed"})
                QTest::addRow("%s, %s", family, r) << tablet << QString(r) << true << (tablet ? QStringList{s0, s1} : none);
        }
    }
    void results()
    {
        QFETCH(bool, tablet);
        QFETCH(QString, roadName);
        QFETCH(bool, ok);
        QFETCH(QStringList, events);
        show(tablet, accountFor(roadName));
        // Taken before the road runs, as the state a fault must restore and a success must leave
        // behind.
        const QJsonArray before = Locations::baseline();
        const QString op = road(roadName);
        if (op.isEmpty()) {
            QVERIFY(sent.isEmpty());
            QCOMPARE(Locations::locations(), before);
        } else {
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent[0].operation, op);
            QVERIFY(view->alert()->loadingOpen());
            QVERIFY(Locations::locations() != before);
            // Nothing refreshes over the written values before the result.
            if (!tablet) {
                // Data 20 seconds old and another 30 seconds on the clock would normally bring a
                // refresh; none may come while the send is unanswered, as it would replace the
                // written values.
                makeStale();
                clock->advance(30000);
                QCOMPARE(refreshes, 0);
                QVERIFY(!view->refreshTimerActive());
            } else {
                // Until the result the host has heard the start alone; the matching stop comes
                // with the result, whether success or fault.
                QCOMPARE(hostEvents, QStringList{events.first()});
            }
            result(op, ok);
            QVERIFY(!view->alert()->loadingOpen());
            QCOMPARE(view->alert()->open(), !ok);
            if (ok) {
                // Success makes the current list the new baseline, so the two are equal and both
                // differ from the start.
                QCOMPARE(Locations::baseline(), Locations::locations());
                QVERIFY(Locations::baseline() != before);
            } else {
                QCOMPARE(view->alert()->text(), ThermostatControlViewLogic::FaultText);
                // A fault takes the written values back out of the current list, and the baseline
                // never had them.
                QCOMPARE(Locations::locations(), before);
                QCOMPARE(Locations::baseline(), before);
            }
        }
        QCOMPARE(hostEvents, events);
        QVERIFY(!view->changePending());
        if (!tablet) {
            // The loop runs again, and the page's requests pass the gate.
            QVERIFY(view->refreshTimerActive() || refreshes == 1);
            // The old data may have made the view refresh at once instead of starting its timer.
            // In that case the next request is refused, so the expected answer below follows
            // refreshing().
            refreshes = 0;
            request("equipmentModePopup");
            QCOMPARE(view->popups()->modeCalloutOpen(), !view->refreshing());
        }
    }

    void awayResultRedrawsPage()
    {
        show(false, houseAccount());
        QStringList heard;
        auto c = connect(Locations::events(), &EventChannel::fired, this, [&](const QString &name) { heard << name; });
        request("equipmentAwayToggle");
        QCOMPARE(selected("away").toInt(), 0);
        // The page shows the away bar until the result.
        QVERIFY(!heard.contains("equipment"));
        // Only the result brings the redraw, unlike a picked duration, which redraws the page at
        // the pick.
        result("vacation", true);
        disconnect(c);
        QVERIFY(heard.contains("equipment"));
        QCOMPARE(confirmed("away").toInt(), 0);
    }

    // A result of a send this screen did not make (another screen's) is not ours.
    void foreignResultIgnored()
    {
        show(false, houseAccount());
        const QJsonArray before = Locations::locations();
        // A fault and a success are both tried: the fault must open no alert and roll nothing
        // back, the success must change nothing.
        result("vacation", false);
        result("overrideTime", true);
        QVERIFY(!view->alert()->open());
        QCOMPARE(Locations::locations(), before);
        QVERIFY(hostEvents.isEmpty());
    }

    // ---- the input gate and requests while something else runs

    void gate()
    {
        show(false, officeAccount());
        // The recorder only counts the start, so the view stays in its refreshing state and
        // refuses pop-ups until the refresh answer is injected below.
        view->refreshTapped();
        QVERIFY(view->refreshing());
        request("equipmentModePopup");
        request("equipmentOverridePopup");
        QVERIFY(!view->popups()->modeCalloutOpen());
        QVERIFY(!view->popups()->unoccOpen());
        // One pop-up at a time; a request behind an open one does nothing.
        Locations::injectAnswerForTest("refresh", refreshAnswer(officeAccount()));
        request("equipmentModePopup");
        QVERIFY(view->popups()->modeCalloutOpen());
        request("equipmentOverridePopup");
        QVERIFY(!view->popups()->unoccOpen());
        view->modeCloseClicked();
        // A close run again only resumes again.
        view->modeCloseClicked();
        QVERIFY(view->refreshTimerActive());
        QVERIFY(sent.isEmpty());
    }

    void tabletRefusesDuringHostRefresh()
    {
        show(true, officeAccount());
        // This refresh is started on Locations directly, not by the view, so the tablet must look
        // at the shared pending state and not merely at its own.
        Locations::performRefresh(); // the host's, still in flight
        QVERIFY(Locations::isRefreshPending());
        request("equipmentOverridePopup");
        QVERIFY(!view->popups()->unoccOpen());
        QVERIFY(hostEvents.isEmpty());
        // No answer was injected, so the call is dropped here and does not stay in flight past the
        // test.
        Locations::dropPendingCalls();
    }

    // ---- an unsent set-point step meets an immediate change

    void pendingStepIsNeverConfirmed_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QString>("roadName");
        QTest::addColumn<QStringList>("events");
        const QString s0 = QStringLiteral("equipment_change_start");
        const QString so = QStringLiteral("equipment_change_start_only");
        const QString st = QStringLiteral("equipment_change_stop");
        QTest::newRow("phone, program") << false << "program" << QStringList{};
        QTest::newRow("phone, question accepted") << false << "question accepted" << QStringList{};
        // The step's start is followed by two start_only and stop pairs, where results() expects
        // one pair for the same road without a waiting step.
        QTest::newRow("tablet, program") << true << "program" << QStringList{s0, so, st, so, st};
        QTest::newRow("tablet, duration") << true << "duration" << QStringList{s0, so, st, so, st};
    }
    void pendingStepIsNeverConfirmed()
    {
        QFETCH(bool, tablet);
        QFETCH(QString, roadName);
        QFETCH(QStringList, events);
        // Steps are open in each: a house on its program, an office between
        // periods with its schedule off.
        show(tablet, roadName == "program" ? QJsonArray{location("Home", {with(thermostat(1), {{"schedule", 1}})})}
                     : roadName == "duration" ? officeAccount({{"schedule", 0}, {"schedulePart", 3}})
                                              : officeAccount());
        // One step up: heat goes from 68 to 69 in the current list only.
        Locations::events()->fire("equipmentWarmer");
        clock->advance(500);
        QCOMPARE(selected("heat").toInt(), 69);
        const QString op = road(roadName);
        QVERIFY(!view->changePending());
        QCOMPARE(view->viewState(), QString("default"));
        QCOMPARE(sent.size(), 1);
        // The send must carry 68, not 69. If the unsent step were still in the record, a
        // successful result would confirm a set point the user never sent.
        QCOMPARE(sent[0].record.value("heat").toInt(), 68);
        result(op, true);
        QCOMPARE(confirmed("heat").toInt(), 68);
        QCOMPARE(selected("heat").toInt(), 68);
        QCOMPARE(modeSends, 0);
        QCOMPARE(hostEvents, events);
    }

    // A pop-up closed without a choice leaves the unsent step waiting for
    // Send or Cancel; the tablet's host holds its refresh for it again.
    void pendingStepSurvivesClose_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::newRow("phone") << false;
        QTest::newRow("tablet") << true;
    }
    void pendingStepSurvivesClose()
    {
        QFETCH(bool, tablet);
        show(tablet, officeAccount());
        Locations::events()->fire("equipmentWarmer");
        request("equipmentModePopup");
        view->modeCloseClicked();
        QVERIFY(view->changePending());
        QCOMPARE(selected("heat").toInt(), 69);
        if (tablet) {
            // The last start is the point: the close's stop would otherwise leave the host free to
            // refresh over the step that still waits.
            QCOMPARE(hostEvents, QStringList({"equipment_change_start", "equipment_change_start_only",
                                              "equipment_change_stop", "equipment_change_start"}));
        } else {
            // The phone has no host to tell, so its own refresh timer must stay off while the step
            // waits.
            QVERIFY(!view->refreshTimerActive());
            clock->advance(500);
            QCOMPARE(view->viewState(), QString("edit"));
        }
    }

    // ---- with the tablet's real host

    // The host's own refresh, with data old enough to refresh at once when
    // a pop-up's close ends its hold: a mode pick still reaches the panel,
    // and an override's written values stay until the result.
    void tabletHost_data()
    {
        QTest::addColumn<QString>("roadName");
        QTest::newRow("mode picked") << "mode picked";
        QTest::newRow("duration") << "duration";
    }
    void tabletHost()
    {
        QFETCH(QString, roadName);
        show(true, accountFor(roadName));
        // The real host now listens to the same events as the recorder, so its hold on refreshing
        // is tested along with the order of the names.
        LocationsViewLogic host(true, nullptr);
        ChangeHost changeHost;
        host.setChangeHost(&changeHost);
        int hostRefreshes = 0;
        host.setRefreshStarterForTest([&] { ++hostRefreshes; });
        host.setScreenActive(true);
        makeStale();
        // Cleared once the screen is active and the data are old, so only refreshes caused by the
        // road or later are counted.
        hostRefreshes = 0;
        road(roadName);
        // Moving the clock by zero runs work that is already due. Without it the check after a
        // stop would not be exercised on its own.
        clock->advance(0); // the host's deferred check after a stop
        clock->advance(30000);
        // For the mode pick the waiting change holds the refresh back; for the duration it is the
        // send without a result.
        QCOMPARE(hostRefreshes, 0);
        if (roadName == QLatin1String("mode picked")) {
            QCOMPARE(selected("mode").toInt(), 2);
            QCOMPARE(changeHost.viewState(), QString("edit"));
            return;
        }
        QCOMPARE(selected("overrTimer").toInt(), 90);
        result("overrideTime", true);
        QCOMPARE(confirmed("overrTimer").toInt(), 90);
        // The result ends the hold; the accepted list counts as fresh, so
        // the next refresh comes with the host's next tick.
        clock->advance(0);
        QCOMPARE(hostRefreshes, 0);
        // Ten seconds bring the host's next tick and exactly one refresh, which shows that the
        // hold has ended and not just been prolonged.
        clock->advance(10000);
        QCOMPARE(hostRefreshes, 1);
    }
};

// Supplies main(). The class with Q_OBJECT lives in this .cpp, so its generated meta-object code
// has to be included below, after the class is complete.
QTEST_MAIN(TestThermostatPopups)
#include "tst_thermostatpopups.moc"
