/*
 * Feeds JSON records to ThermostatControlPageLogic and checks both the values its parts expose and
 * the event names it raises through Locations::events(). Many tests hand a record straight to the
 * page; those that follow the model store an account in Locations and change it there. A listener
 * connected before each test collects the requests in order. Held buttons are timed by a
 * ManualClock that the tests advance themselves, so the number of repeats is exact and does not
 * depend on how fast the test runs.
 */
#include "PartSpies.h"
#include "TestSupport.h"
#include "ThermostatTestData.h"

#include "controllers/Locations.h"
#include "utils/Clock.h"
#include "utils/EventChannel.h"
#include "views/logic/thermostat/ThermostatControlPageLogic.h"
#include "views/logic/thermostat/ThermostatPagesModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace ThermostatTestData;

// What a thermostat page shows of its record, and the requests its buttons
// raise, over a hand-moved clock.
class TestThermostatControlPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<ManualClock> clock;
    // Compared as a whole in several tests, so an extra, missing or misplaced request fails them.
    QStringList requests;
    // Kept for cleanup(): the receiver is the test object, which outlives each test, so without
    // the disconnect the listeners would pile up and one request would be listed several times.
    QMetaObject::Connection listener;

    // The page has a record but no index and no pages model. The caller owns it, and as a local of
    // the test function it is destroyed before cleanup() drops the clock.
    std::unique_ptr<ThermostatControlPageLogic> page(const QJsonObject &record)
    {
        auto p = std::make_unique<ThermostatControlPageLogic>();
        p->setRecord(record);
        return p;
    }

private slots:
    void init()
    {
        TestSupport::resetAll();
        clock = std::make_unique<ManualClock>();
        requests.clear();
        listener = connect(Locations::events(), &EventChannel::fired, this, [this](const QString &name) {
            // The selected index shares the prefix but is no button's request; without the
            // exception, selecting a thermostat would be counted as one.
            if (name.startsWith(QLatin1String("equipment")) && name != QLatin1String("equipmentSelectedIndex"))
                requests << name;
        });
    }
    void cleanup()
    {
        disconnect(listener);
        clock.reset();
    }

    // ---- the four displays

    void displayTable_data()
    {
        // The changes are laid over thermostat(1), so a field that a row does not name keeps its
        // base value. That is why the commercial away row, which names no mode, expects "Heat
        // Mode".
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("tempTop");
        QTest::addColumn<int>("stateTop");
        QTest::addColumn<QString>("modeLine");
        QTest::addColumn<bool>("overrideEnabled");
        QTest::addColumn<bool>("modeButtonEnabled");
        QTest::addColumn<bool>("steps");

        QTest::newRow("mode") << QJsonObject{} << "mode" << 26 << 94 << "" << false << false << true;
        QTest::newRow("away wins over program") << QJsonObject{{"away", 1}, {"schedule", 1}} << "away" << 26 << 86
                                                << "Away (Unoccupied)" << false << false << false;
        QTest::newRow("away as text") << QJsonObject{{"away", "1"}} << "away" << 26 << 86 << "Away (Unoccupied)"
                                      << false << false << false;
        QTest::newRow("program on") << QJsonObject{{"schedule", 1}} << "program" << 26 << 94 << "" << false << false
                                    << true;
        QTest::newRow("commercial, mode text") << QJsonObject{{"kind", 1}, {"mode", 2}} << "commercial" << 22 << 86
                                               << "Cool Mode" << false << true << true;
        QTest::newRow("commercial off: no mode text") << QJsonObject{{"kind", 1}, {"mode", 0}} << "commercial" << 22
                                                      << 86 << "" << false << true << true;
        // For commercial thermostats a running schedule swaps the two buttons: override becomes
        // enabled and mode disabled. On the other displays both stay disabled.
        QTest::newRow("commercial schedule, occupied")
            << QJsonObject{{"kind", 1}, {"schedule", 1}, {"schedulePart", 0}} << "commercial" << 22 << 86
            << "Occupied 1" << true << false << true;
        // The timer counts minutes: 90 is 60 + 30, so "1h 30m". With the override running,
        // "Occupied 1" is shortened to "Occ 1".
        QTest::newRow("commercial schedule, override timer")
            << QJsonObject{{"kind", 1}, {"schedule", 1}, {"schedulePart", 0}, {"overrState", 1}, {"overrTimer", 90}}
            << "commercial" << 22 << 86 << "Occ 1 (1h 30m)" << true << false << true;
        QTest::newRow("commercial unoccupied: no steps")
            << QJsonObject{{"kind", 1}, {"schedule", 1}, {"schedulePart", 3}} << "commercial" << 22 << 86
            << "Unoccupied" << true << false << false;
        QTest::newRow("commercial unoccupied, forced")
            << QJsonObject{{"kind", 1}, {"schedule", 1}, {"schedulePart", 3}, {"forceUnocc", 1}} << "commercial" << 22
            << 86 << "Unocc (Override)" << true << false << false;
        // Has the same schedulePart as the plain unoccupied row, so the holiday flag alone
        // accounts for the different text.
        QTest::newRow("commercial holiday wins over schedule")
            << QJsonObject{{"kind", 1}, {"schedule", 1}, {"isHoliday", 1}, {"schedulePart", 3}} << "commercial" << 22
            << 86 << "Unoccupied (Holiday)" << true << false << false;
        // Away does not take over a commercial display as it does the others: the mode line and
        // the mode button stay as they were, and only the steps are refused.
        QTest::newRow("commercial away") << QJsonObject{{"kind", 1}, {"away", 1}} << "commercial" << 22 << 86
                                         << "Heat Mode" << false << true << false;
    }
    void displayTable()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(QString, display);
        QFETCH(int, tempTop);
        QFETCH(int, stateTop);
        QFETCH(QString, modeLine);
        QFETCH(bool, overrideEnabled);
        QFETCH(bool, modeButtonEnabled);
        QFETCH(bool, steps);

        auto p = page(with(thermostat(1), changes));
        QCOMPARE(p->status()->display(), display);
        QCOMPARE(p->readings()->tempTop(), tempTop);
        QCOMPARE(p->readings()->stateTop(), stateTop);
        QCOMPARE(p->readings()->modeLine(), modeLine);
        QCOMPARE(p->overrideBar()->overrideEnabled(), overrideEnabled);
        QCOMPARE(p->overrideBar()->modeButtonEnabled(), modeButtonEnabled);
        // Exactly one bar shows.
        const QList<bool> bars{p->bars()->modeBarVisible(), p->bars()->awayBarVisible(), p->bars()->programBarVisible(),
                               p->bars()->commercialBarVisible()};
        QCOMPARE(bars.count(true), 1);
        // The count alone would also pass with the wrong bar showing.
        QCOMPARE(p->bars()->commercialBarVisible(), display == QLatin1String("commercial"));

        // The click raises one request at once. The press raises its first after 250 ms, so within
        // the 300 ms here it adds exactly one more: 2 in all, or 0 where steps are refused.
        p->stepClicked("warmer");
        p->stepPressed("cooler");
        clock->advance(300);
        p->stepReleased();
        QCOMPARE(requests.size(), steps ? 2 : 0);
        // The mode line keeps its text through later redraws.
        p->updateBindings();
        p->updateBindings("locations");
        QCOMPARE(p->readings()->modeLine(), modeLine);
    }

    // ---- numbers, fonts, offline

    void numberTexts_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("temp");
        QTest::addColumn<int>("tempFont");
        QTest::addColumn<int>("setPointFont");
        QTest::newRow("whole") << QJsonValue(72) << QString::fromUtf8("72°") << 58 << 24;
        // A fraction takes the smaller fonts, 48 for 58 and 21 for 24. The minus sign of -4 does
        // not, so it is the decimal that counts and not the length alone.
        QTest::newRow("half") << QJsonValue(72.5) << QString::fromUtf8("72.5°") << 48 << 21;
        QTest::newRow("numeric text") << QJsonValue("70.5") << QString::fromUtf8("70.5°") << 48 << 21;
        QTest::newRow("negative") << QJsonValue(-4) << QString::fromUtf8("-4°") << 58 << 24;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "--" << 58 << 24;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << "--" << 58 << 24;
        QTest::newRow("dashes") << QJsonValue("--") << "--" << 58 << 24;
        QTest::newRow("not a number") << QJsonValue("abc") << "--" << 58 << 24;
        // NaN is a legal double value, so text naming it may convert without an error where "abc"
        // cannot; it has to end up as dashes all the same.
        QTest::newRow("NaN text") << QJsonValue("NaN") << "--" << 58 << 24;
    }
    void numberTexts()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, temp);
        QFETCH(int, tempFont);
        QFETCH(int, setPointFont);
        QJsonObject r = thermostat(1);
        // Removed first, so that the "missing" row really lacks the fields and does not keep the
        // numbers of thermostat(1).
        r.remove("temp");
        r.remove("heat");
        r.remove("cool");
        if (!value.isUndefined()) {
            r.insert("temp", value);
            r.insert("heat", value);
            r.insert("cool", value);
        }
        // Mode 3 shows both set points, so the heat and cool texts are read in a state where both
        // are on display.
        r.insert("mode", 3);
        auto p = page(r);
        QCOMPARE(p->readings()->tempText(), temp);
        QCOMPARE(p->readings()->tempFontSize(), tempFont);
        QCOMPARE(p->setPoints()->heatText(), temp);
        QCOMPARE(p->setPoints()->heatFontSize(), setPointFont);
        QCOMPARE(p->setPoints()->coolText(), temp);
        QCOMPARE(p->setPoints()->coolFontSize(), setPointFont);
    }

    void offline_data()
    {
        QTest::addColumn<bool>("hasRecord");
        QTest::addColumn<QJsonValue>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("state -1") << true << QJsonValue(-1) << "Hall 1\nOFFLINE";
        QTest::newRow("no state") << true << QJsonValue(QJsonValue::Undefined) << "Hall 1\nOFFLINE";
        QTest::newRow("null state") << true << QJsonValue(QJsonValue::Null) << "Hall 1\nOFFLINE";
        // The state is not used in this row, as the record is never handed over. With no record
        // there is no name, but the line break stays, so the text starts with it.
        QTest::newRow("no record") << false << QJsonValue(0) << "\nOFFLINE";
    }
    void offline()
    {
        QFETCH(bool, hasRecord);
        QFETCH(QJsonValue, state);
        QFETCH(QString, text);
        QJsonObject r = thermostat(1);
        r.remove("state");
        if (!state.isUndefined())
            r.insert("state", state);
        // Built without page(), which always sets a record; one row needs a page that never had
        // one.
        auto p = std::make_unique<ThermostatControlPageLogic>();
        if (hasRecord)
            p->setRecord(r);
        QVERIFY(p->status()->offline());
        QCOMPARE(p->status()->offlineText(), text);
        // Offline is the exception to the rule that exactly one bar shows.
        QVERIFY(!p->bars()->modeBarVisible() && !p->bars()->awayBarVisible() && !p->bars()->programBarVisible() && !p->bars()->commercialBarVisible());
        p->stepClicked("warmer");
        QVERIFY(requests.isEmpty());

        // Back online: the full display, and the first mode list.
        p->setRecord(thermostat(1));
        // The same page object recovers: an online record is enough to bring back the bars, with
        // no need to build a new page.
        QVERIFY(!p->status()->offline());
        QVERIFY(p->bars()->modeBarVisible());
        QCOMPARE(p->modeBar()->modeList(), QStringList({"Off", "Heat", "Cool", "Auto"}));
        QCOMPARE(p->modeBar()->modeSelectedIndex(), 1);
    }

    // ---- modes

    void modes_data()
    {
        QTest::addColumn<int>("mode");
        // Picks the list on offer: 0 gives all four modes, 1 leaves out Auto, 2 gives Off and
        // Heat, 3 gives Off and Cool, and the unknown 9 gives none. The selected column is a
        // position in that list, not the mode's number.
        QTest::addColumn<int>("modeavail");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("heat");
        QTest::addColumn<bool>("cool");
        QTest::addColumn<bool>("buttons");
        QTest::newRow("off") << 0 << 0 << QStringList{"Off", "Heat", "Cool", "Auto"} << 0 << false << false << false;
        QTest::newRow("heat") << 1 << 0 << QStringList{"Off", "Heat", "Cool", "Auto"} << 1 << true << false << true;
        QTest::newRow("cool") << 2 << 1 << QStringList{"Off", "Heat", "Cool"} << 2 << false << true << true;
        QTest::newRow("auto") << 3 << 0 << QStringList{"Off", "Heat", "Cool", "Auto"} << 3 << true << true << true;
        // The list has no entry for Auto, so nothing is selected, yet both set points show: their
        // visibility comes from the record's mode and not from what is on offer.
        QTest::newRow("auto not offered") << 3 << 2 << QStringList{"Off", "Heat"} << -1 << true << true << true;
        // Cool is mode 2 but stands at position 1 in this shorter list.
        QTest::newRow("cool in off/cool list") << 2 << 3 << QStringList{"Off", "Cool"} << 1 << false << true << true;
        QTest::newRow("unknown modeavail") << 1 << 9 << QStringList{} << -1 << true << false << true;
    }
    void modes()
    {
        QFETCH(int, mode);
        QFETCH(int, modeavail);
        QFETCH(QStringList, list);
        QFETCH(int, selected);
        QFETCH(bool, heat);
        QFETCH(bool, cool);
        QFETCH(bool, buttons);
        auto p = page(with(thermostat(1), {{"mode", mode}, {"modeavail", modeavail}}));
        QCOMPARE(p->modeBar()->modeList(), list);
        QCOMPARE(p->modeBar()->modeSelectedIndex(), selected);
        QCOMPARE(p->setPoints()->heatVisible(), heat);
        QCOMPARE(p->setPoints()->coolVisible(), cool);
        QCOMPARE(p->setPoints()->bothSetPoints(), heat && cool);
        QCOMPARE(p->setPoints()->buttonsVisible(), buttons);
        // The off panel and the step buttons replace each other, so one of the two is always
        // visible.
        QCOMPARE(p->setPoints()->offPanelVisible(), !buttons);
    }

    // Mode 7 is unknown: the set points stay as the last known mode left them, while the mode bar
    // selects nothing. The page starts on Cool because the base record is on Heat; a page that
    // fell back to the base look would otherwise pass unnoticed.
    void unknownModeKeepsSetPoints()
    {
        auto p = page(with(thermostat(1), {{"mode", 2}}));
        p->setRecord(with(thermostat(1), {{"mode", 7}}));
        QVERIFY(p->setPoints()->coolVisible());
        QVERIFY(!p->setPoints()->heatVisible());
        QCOMPARE(p->modeBar()->modeSelectedIndex(), -1);
    }

    void modePicks_data()
    {
        QTest::addColumn<int>("modeavail");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("raised");
        QTest::newRow("Heat") << 0 << 1 << QStringList{"equipmentModeHeat"};
        QTest::newRow("Off") << 0 << 0 << QStringList{"equipmentModeOff"};
        // Index 1 is Heat in the full list but Cool here. The request is named after the entry at
        // the index, so the index must not be taken for a mode number.
        QTest::newRow("Cool of off/cool") << 3 << 1 << QStringList{"equipmentModeCool"};
        // With modeavail 1 the list has three entries, 0 to 2, so 3 is the first index past its
        // end.
        QTest::newRow("past the list") << 1 << 3 << QStringList{};
        QTest::newRow("negative") << 0 << -1 << QStringList{};
        QTest::newRow("no list") << 9 << 0 << QStringList{};
    }
    void modePicks()
    {
        QFETCH(int, modeavail);
        QFETCH(int, index);
        QFETCH(QStringList, raised);
        auto p = page(with(thermostat(1), {{"modeavail", modeavail}}));
        // A button is held down before each pick, including the picks outside the list, which
        // raise nothing themselves but must still end the hold.
        p->stepPressed("warmer");
        p->mode_changingHandler(index);
        QVERIFY(!p->repeating()); // a pick stops a held button
        // Long enough for several repeats at 250 ms each, so a hold that went on would leave
        // "equipmentWarmer" in the requests.
        clock->advance(1000);
        QCOMPARE(requests, raised);
    }

    // A pick that nobody carried out: the next redraw shows the thermostat's own mode.
    void redrawShowsRecordMode()
    {
        auto p = page(thermostat(1));
        QSignalSpy shown(p.get(), &ThermostatControlPageLogic::showMode);
        p->mode_changingHandler(2);
        // The pick itself already emits showMode, as refusedPickShowsRecordMode checks; clearing
        // leaves only what the redraw emits.
        shown.clear();
        p->updateBindings("locations");
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().first().toInt(), 1);
    }

    // A pick nobody carries out (no control screen, or one that refuses it)
    // leaves the bar on the thermostat's mode at once.
    void refusedPickShowsRecordMode()
    {
        auto p = page(thermostat(1));
        QSignalSpy shown(p.get(), &ThermostatControlPageLogic::showMode);
        // The listener from init() only notes the name, so nobody changes the mode. When the
        // handler returns, the page has already shown the record's index 1 again, without waiting
        // for a later redraw.
        p->mode_changingHandler(3);
        QCOMPARE(requests, QStringList({"equipmentModeAuto"}));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.last().first().toInt(), 1);
    }

    // A pick the model carries out shows the new mode.
    void acceptedPickShowsNewMode()
    {
        // The stored account gives Locations::setMode a selected thermostat to change.
        Locations::setLocations(account());
        auto p = page(thermostat(1));
        // Plays the part of the control screen: it changes the working list while the event is
        // still being delivered, so the new mode is in place before mode_changingHandler returns.
        auto c = connect(Locations::events(), &EventChannel::fired, this, [](const QString &name) {
            if (name == QLatin1String("equipmentModeCool"))
                Locations::setMode(QStringLiteral("Cool"));
        });
        QSignalSpy shown(p.get(), &ThermostatControlPageLogic::showMode);
        p->mode_changingHandler(2);
        // The context is the test object, which lives on, so the handler would otherwise go on
        // answering mode requests in later tests.
        disconnect(c);
        // Takes the last emission and no count, because the redraw caused by the change may show
        // the mode as well; what matters is where the bar ends up.
        QCOMPARE(shown.last().first().toInt(), 2);
        QVERIFY(p->setPoints()->coolVisible());
    }

    void barButtons()
    {
        auto p = page(thermostat(1));
        QObject button;
        QList<QObject *> related;
        connect(Locations::events(), &EventChannel::fired, this,
                [&](const QString &, QObject *r) { related << r; });
        p->modeButtonClicked(&button);
        p->overrideButtonClicked(&button);
        p->awayButtonClicked(&button);
        p->programButtonClicked(&button);
        QCOMPARE(requests, QStringList({"equipmentModePopup", "equipmentOverridePopup", "equipmentAwayToggle",
                                        "equipmentProgramToggle"}));
        // Each event carries the clicked button as its related object.
        QCOMPARE(related, QList<QObject *>(4, &button));
    }

    // ---- warmer and cooler repeats

    void repeatTiming_data()
    {
        // Steps: "p<kind>" press, "c<kind>" click (after a release over it),
        // "r" release or leave, a number: milliseconds pass.
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("raised");
        const QString W = QStringLiteral("equipmentWarmer");
        const QString C = QStringLiteral("equipmentCooler");
        // The press alone raises nothing; the one request comes from the click after the release.
        // The closing 1000 ms show that no repeat is left running.
        QTest::newRow("tap") << QStringList{"pwarmer", "100", "r", "cwarmer", "1000"} << QStringList{W};
        // One millisecond short of the first repeat at 250 ms, so only the click counts.
        QTest::newRow("tap at 249 ms") << QStringList{"pcooler", "249", "r", "ccooler"} << QStringList{C};
        // Repeats come at 250, 500, 750 and 1000 ms, which makes four; the click after the release
        // adds the fifth.
        QTest::newRow("hold just over a second") << QStringList{"pwarmer", "1010", "r", "cwarmer", "1000"}
                                                 << QStringList{W, W, W, W, W};
        // Leaving the button gives a release without a click, so only the repeats at 250 and 500
        // ms remain.
        QTest::newRow("slide off after 600 ms") << QStringList{"pwarmer", "600", "r", "1000"} << QStringList{W, W};
        // The second press takes over the hold: warmer repeats at 250 and 500 ms and then stops.
        // Cooler starts its own wait from zero, repeats once 250 ms later, and its click adds the
        // last request.
        QTest::newRow("cooler pressed during warmer")
            << QStringList{"pwarmer", "500", "pcooler", "250", "r", "ccooler", "1000"} << QStringList{W, W, C, C};
    }
    void repeatTiming()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, raised);
        auto p = page(thermostat(1));
        for (const QString &s : script) {
            if (s.startsWith('p'))
                p->stepPressed(s.mid(1));
            else if (s.startsWith('c'))
                p->stepClicked(s.mid(1));
            else if (s == QLatin1String("r"))
                p->stepReleased();
            else
                clock->advance(s.toInt());
        }
        QCOMPARE(requests, raised);
        QVERIFY(!p->repeating());
    }

    void removedPageStopsRepeating()
    {
        auto p = page(thermostat(1));
        p->stepPressed("warmer");
        clock->advance(260);
        // No release comes first, as when a page goes away under a held button. The page object is
        // still alive here, so it is removed() that ends the hold and not the destructor; the
        // single request is the repeat at 250 ms.
        p->removed();
        clock->advance(1000);
        QCOMPARE(requests.size(), 1);
    }

    // ---- parts told on their own

    // A redraw tells each part of the page only when one of its own values
    // changed, so a new reading wakes the reading's bindings and no bar's.
    void partsTellOnlyTheirOwnChanges_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        // The names stand in alphabetical order and not in that of the parts list below; a new row
        // has to keep to it.
        QTest::addColumn<QStringList>("told");
        QTest::newRow("the same record") << QJsonObject{} << QStringList{};
        QTest::newRow("indoor temperature") << QJsonObject{{"temp", 71}} << QStringList{"readings"};
        QTest::newRow("state") << QJsonObject{{"state", 1}} << QStringList{"readings"};
        QTest::newRow("heat set point") << QJsonObject{{"heat", 69}} << QStringList{"setPoints"};
        QTest::newRow("mode off") << QJsonObject{{"mode", 0}} << QStringList{"modeBar", "setPoints"};
        QTest::newRow("away") << QJsonObject{{"away", 1}}
                              << QStringList{"bars", "readings", "setPoints", "status"};
        // The set points are not told, because steps remain allowed in this period.
        QTest::newRow("commercial override period")
            << QJsonObject{{"kind", 1}, {"schedule", 1}, {"schedulePart", 1}}
            << QStringList{"bars", "overrideBar", "readings", "status"};
        // The readings stay silent although the state changed, while a change from one valid state
        // to another does wake them.
        QTest::newRow("offline") << QJsonObject{{"state", QJsonValue::Null}}
                                 << QStringList{"bars", "setPoints", "status"};
    }
    void partsTellOnlyTheirOwnChanges()
    {
        QFETCH(QJsonObject, changes);
        // With modeavail 3 only Off and Cool are on offer, so the base record's Heat starts at
        // index -1, and the "mode off" row moves it to 0.
        const QJsonObject start = with(thermostat(1), {{"modeavail", 3}});
        auto p = page(start);
        const QList<std::pair<QString, QObject *>> parts{
            {"status", p->status()}, {"readings", p->readings()}, {"setPoints", p->setPoints()},
            {"bars", p->bars()},     {"modeBar", p->modeBar()},   {"overrideBar", p->overrideBar()}};
        // Created after the page has its first record, so that only the second setRecord is
        // counted.
        const PartSpies spies(parts);

        p->setRecord(with(start, changes));

        QTEST(spies.told(), "told");
    }

    // ---- following the model

    void equipmentRedrawsOnlySelectedPage()
    {
        Locations::setLocations(account());
        Locations::setEquipmentSelectedIndex(1);
        auto first = page(thermostat(1));
        auto second = page(thermostat(2));
        // Read after the selection and both first records are in place, so the differences below
        // come from the step alone.
        const int firstRedraws = first->redrawCount();
        const int secondRedraws = second->redrawCount();
        Locations::setSetpoint(1);
        QCOMPARE(first->redrawCount(), firstRedraws);
        // Exactly one more: a step must not redraw its own page twice.
        QCOMPARE(second->redrawCount(), secondRedraws + 1);
        QCOMPARE(second->setPoints()->heatText(), QString::fromUtf8("69°"));
        QCOMPARE(first->setPoints()->heatText(), QString::fromUtf8("68°"));

        // A discard brings the confirmed value back to the page.
        Locations::resetLocations();
        QCOMPARE(second->setPoints()->heatText(), QString::fromUtf8("68°"));
    }

    // Pages of the pager's model: a step is told to its own page alone, and
    // a store only to the pages whose thermostat it changed.
    void modelTellsOnlyChangedPages()
    {
        Locations::setLocations(account());
        Locations::setEquipmentSelectedIndex(1);
        // Declared before the pages, and so destroyed after them, since each page is given its
        // address.
        ThermostatPagesModel model;
        std::vector<std::unique_ptr<ThermostatControlPageLogic>> pages;
        for (int i = 0; i < 3; ++i) {
            pages.push_back(std::make_unique<ThermostatControlPageLogic>());
            // These pages get no record of their own: the model and an index tell each which
            // thermostat to show.
            pages.back()->setPages(&model);
            pages.back()->setIndex(i);
        }
        const auto redraws = [&] {
            QList<int> n;
            for (const auto &p : pages)
                n << p->redrawCount();
            return n;
        };
        const QList<int> before = redraws();
        Locations::setSetpoint(1);
        QCOMPARE(redraws(), QList<int>({before[0], before[1] + 1, before[2]}));
        QCOMPARE(pages[1]->setPoints()->heatText(), QString::fromUtf8("69°"));

        // A fresh account, without the unsaved step, so storing it also takes the second
        // thermostat from 69 back to 68.
        QJsonArray list = account();
        QJsonObject home = list[0].toObject();
        QJsonArray equipment = home["equipment"].toArray();
        equipment[2] = with(thermostat(3), {{"temp", 71}});
        // Qt's JSON containers are values, and the array and the object above are copies. Each has
        // to be written back into its parent, or the stored list would lack the new reading.
        home["equipment"] = equipment;
        list[0] = home;
        Locations::setLocations(list);
        // The store brings back the second's 68 and the third's new reading.
        QCOMPARE(redraws(), QList<int>({before[0], before[1] + 2, before[2] + 1}));
        QCOMPARE(pages[1]->setPoints()->heatText(), QString::fromUtf8("68°"));
        QCOMPARE(pages[2]->readings()->tempText(), QString::fromUtf8("71°"));
    }
};

// Runs on a QCoreApplication, which is enough for page logic without a window; a test added here
// cannot use anything that needs a GUI application.
QTEST_GUILESS_MAIN(TestThermostatControlPage)
#include "tst_thermostatcontrolpage.moc"
