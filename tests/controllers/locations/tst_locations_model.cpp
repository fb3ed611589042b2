// The thermostat model without a network: the list and its baseline, the
// selection with its range rule and event order, local set-point and mode
// edits, and the answer handlers of every operation.

#include "LocationsFixture.h"

#include "controllers/Locations.h"
#include "utils/Clock.h"
#include "utils/EventChannel.h"
#include "utils/types/Convert.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace LocationsFixture;

// Locations is used through static functions, so its state outlives a single test and has to be
// put back before the next one. A typical test brings the model into a state, empties the event
// log, makes a change and compares the event names in order. In the set-point and mode tables, a
// field that a record does not name has the fixture's default: heat 70, cool 75, tempDelta 1,
// tempDiff 2, heat 45 to 80, cool 60 to 90.
class LocationsModelTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. The log is attached after
    // the reset, so it listens to the channel as the reset leaves it and begins empty.
    void init()
    {
        TestSupport::resetAll();
        m_events.attach();
    }

    // -- list, baseline, selection --------------------------------------------------

    void selection_data()
    {
        // The steps are read by runSteps(): "store:2,1" stores a location with two thermostats and
        // one with a single thermostat, "loc:" and "eq:" set the indices, and "clear" empties the
        // log so that the events column holds just what follows it.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("equipment");
        QTest::addColumn<bool>("hasLocation");
        QTest::addColumn<bool>("hasEquipment");

        const QString lsi = QStringLiteral("locationSelectedIndex");
        const QString esi = QStringLiteral("equipmentSelectedIndex");
        const QString locs = QStringLiteral("locations");

        // Both indices are 0 before a list exists, so an index of 0 does not prove that something
        // is selected; hasLocationObject() and hasEquipmentObject() tell.
        QTest::newRow("before any list") << QStringList{} << QStringList{} << 0 << 0 << false << false;
        // An empty list moves the location index from 0 to -1 and leaves the thermostat index. The
        // index event comes before "locations".
        QTest::newRow("empty list") << QStringList{"store:"} << QStringList{lsi, locs} << -1 << 0 << false << false;
        QTest::newRow("two locations after an empty list")
            << QStringList{"store:", "clear", "store:1,2"} << QStringList{lsi, locs} << 0 << 0 << true << true;
        QTest::newRow("first list keeps index 0")
            << QStringList{"store:2,1"} << QStringList{locs} << 0 << 0 << true << true;
        QTest::newRow("list shrinks under the selection")
            << QStringList{"store:1,1,1", "loc:2", "clear", "store:1"} << QStringList{lsi, locs} << 0 << 0 << true
            << true;
        // The new list has one location with two thermostats: location 2 becomes 0 and thermostat
        // 3 becomes 1, the last one. The order is fixed: thermostat index, location index, then
        // the list.
        QTest::newRow("list shrinks under both indices")
            << QStringList{"store:1,1,4", "loc:2", "eq:3", "clear", "store:2"} << QStringList{esi, lsi, locs} << 0 << 1
            << true << true;
        // A location index out of range brings two events and ends on the nearest valid one: 5
        // becomes 1 with two locations, and -3 becomes 0 in the next row.
        QTest::newRow("location past the end fires twice")
            << QStringList{"store:1,1", "clear", "loc:5"} << QStringList{lsi, lsi} << 1 << 0 << true << true;
        QTest::newRow("negative location index")
            << QStringList{"store:1,1", "clear", "loc:-3"} << QStringList{lsi, lsi} << 0 << 0 << true << true;
        // With no locations there is no valid index, so 0 is turned into -1, again with two
        // events.
        QTest::newRow("location index on an empty list")
            << QStringList{"store:", "clear", "loc:0"} << QStringList{lsi, lsi} << -1 << 0 << false << false;
        // Location 1 has two thermostats, so index 3 is pulled to 1, and listeners hear of that
        // before the event for the location index.
        QTest::newRow("thermostat index pulled into a smaller location")
            << QStringList{"store:5,2", "eq:3", "clear", "loc:1"} << QStringList{esi, lsi} << 1 << 1 << true
            << true;
        QTest::newRow("setters fire when unchanged")
            << QStringList{"store:1", "clear", "loc:0", "eq:0"} << QStringList{lsi, esi} << 0 << 0 << true << true;
        QTest::newRow("location index leaves the thermostat index")
            << QStringList{"store:3,3", "eq:2", "clear", "loc:1"} << QStringList{lsi} << 1 << 2 << true << true;
        // Without thermostats there is no range to pull the index into: 2 stays as it is, and
        // hasEquipmentObject() is false.
        QTest::newRow("location without thermostats keeps the index")
            << QStringList{"store:3,0", "eq:2", "clear", "loc:1"} << QStringList{lsi} << 1 << 2 << true << false;
        QTest::newRow("location without equipment field")
            << QStringList{"store:-", "clear", "eq:4"} << QStringList{esi} << 0 << 4 << true << false;
        QTest::newRow("thermostat past the end")
            << QStringList{"store:2", "clear", "eq:7"} << QStringList{esi, esi} << 0 << 1 << true << true;
        // Unlike a negative location index, -1 is kept here and fires once; it means that no
        // thermostat is selected.
        QTest::newRow("negative thermostat index")
            << QStringList{"store:2", "clear", "eq:-1"} << QStringList{esi} << 0 << -1 << true << false;
        QTest::newRow("reset fires locations")
            << QStringList{"store:2", "warmer", "clear", "reset"} << QStringList{locs} << 0 << 0 << true << true;
        QTest::newRow("accept fires nothing")
            << QStringList{"store:2", "warmer", "clear", "accept"} << QStringList{} << 0 << 0 << true << true;
        // Location 1 still exists, so its index fires nothing; thermostat index 2 of three becomes
        // 1, the last of two.
        QTest::newRow("refresh keeps the selection in range")
            << QStringList{"store:1,3", "loc:1", "eq:2", "clear", "store:1,2"} << QStringList{esi, locs} << 1 << 1
            << true << true;
    }
    void selection()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, events);
        QFETCH(int, location);
        QFETCH(int, equipment);
        QFETCH(bool, hasLocation);
        QFETCH(bool, hasEquipment);

        runSteps(steps);
        QCOMPARE(m_events.names, events);
        QCOMPARE(Locations::locationSelectedIndex(), location);
        QCOMPARE(Locations::equipmentSelectedIndex(), equipment);
        QCOMPARE(Locations::hasLocationObject(), hasLocation);
        QCOMPARE(Locations::hasEquipmentObject(), hasEquipment);
        if (hasLocation)
            QCOMPARE(Locations::locationObject(), Locations::locations().at(location).toObject());
        else
            QVERIFY(Locations::locationObject().isEmpty());
        if (hasEquipment)
            QCOMPARE(Locations::equipmentObject(),
                     Locations::locationObject().value("equipment").toArray().at(equipment).toObject());
        else
            QVERIFY(Locations::equipmentObject().isEmpty());
    }

    void storeSetsAvailabilityAndTime_data()
    {
        QTest::addColumn<QString>("counts");
        QTest::addColumn<bool>("available");
        // A stored empty list counts as having locations but not as having data: hasLocations()
        // tells whether a list has arrived, locationDataAvailable() whether it has entries.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("one location without thermostats") << "0" << true;
        QTest::newRow("two") << "1,2" << true;
    }
    void storeSetsAvailabilityAndTime()
    {
        QFETCH(QString, counts);
        QFETCH(bool, available);
        ManualClock clock;
        QVERIFY(!Locations::hasLocations());
        QVERIFY(!Locations::locationDataAvailable());
        Locations::setLocations(account(counts));
        QVERIFY(Locations::hasLocations());
        QCOMPARE(Locations::locationDataAvailable(), available);
        QCOMPARE(Locations::locationLastUpdate(), clock.now());
    }

    void availabilityAndTimeSettersFire()
    {
        Locations::setLocationDataAvailable(true);
        Locations::setLocationLastUpdate(QDateTime(QDate(2027, 1, 1), QTime(8, 0), Qt::UTC));
        QCOMPARE(m_events.names, QStringList({"locations", "locations"}));
        QVERIFY(Locations::locationDataAvailable());
        QCOMPARE(Locations::locationLastUpdate(), QDateTime(QDate(2027, 1, 1), QTime(8, 0), Qt::UTC));
    }

    void editsNeverShowInTheBaseline()
    {
        const QJsonArray stored = account("2,1");
        Locations::setLocations(stored);
        // An edit is applied to the working list alone: heat goes from 70 to 71 there, while the
        // baseline keeps 70 and gets no "away" field. If the two shared their records, a reset
        // would have no old values to go back to.
        Locations::setSetpoint(+1);
        Locations::setEquipmentField("away", 1);
        QCOMPARE(heatOf(Locations::locations(), 0, 0), 71.0);
        QCOMPARE(Locations::locations().at(0)["equipment"][0]["away"].toInt(), 1);
        QCOMPARE(heatOf(Locations::baseline(), 0, 0), 70.0);
        QVERIFY(Locations::baseline().at(0)["equipment"][0]["away"].isUndefined());
        // Only the edited record differs.
        QCOMPARE(Locations::locations().at(0)["equipment"][1], stored.at(0)["equipment"][1]);
        QCOMPARE(Locations::locations().at(1), stored.at(1));
        QCOMPARE(Locations::baseline(), stored);

        // The other way round: the accepted baseline is not the working list either.
        Locations::acceptLocations();
        // Accepting has brought 71 into the baseline; the next edit makes 72 in the working list
        // and must not reach that copy.
        Locations::setSetpoint(+1);
        QCOMPARE(heatOf(Locations::baseline(), 0, 0), 71.0);
        QCOMPARE(heatOf(Locations::locations(), 0, 0), 72.0);
    }

    void resetAndAccept()
    {
        ManualClock clock;
        Locations::setLocations(account("1"));
        Locations::setSetpoint(+1);
        Locations::resetLocations();
        QCOMPARE(heatOf(Locations::locations(), 0, 0), 70.0);

        Locations::setSetpoint(+1);
        // Moves the time past the stamp set by setLocations(); otherwise a call that did not renew
        // it would go unnoticed.
        clock.advance(5000);
        m_events.names.clear();
        Locations::acceptLocations();
        QCOMPARE(m_events.names, QStringList());
        QCOMPARE(Locations::locationLastUpdate(), clock.now());
        Locations::setSetpoint(+1);
        QCOMPARE(heatOf(Locations::locations(), 0, 0), 72.0);
        clock.advance(5000);
        // Goes back to the last accepted value: 72 returns to 71, not to the 70 first stored.
        Locations::resetLocations();
        QCOMPARE(heatOf(Locations::locations(), 0, 0), 71.0);
        QCOMPARE(heatOf(Locations::baseline(), 0, 0), 71.0);
        QCOMPARE(Locations::locationLastUpdate(), clock.now());
    }

    void sensorsEmptied_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("store") << "store:2,2";
        QTest::newRow("reset") << "reset";
        // Location 0 is already selected, and writing it again empties the sensors all the same.
        QTest::newRow("location index") << "loc:0";
        QTest::newRow("thermostat index") << "eq:1";
        QTest::newRow("update") << "update";
    }
    void sensorsEmptied()
    {
        QFETCH(QString, step);
        Locations::setLocations(account("2,2"));
        // Two sensors are loaded first, so the empty list afterwards is the work of the step.
        Locations::injectAnswerForTest("sensors", sensorsAnswer(2));
        QCOMPARE(Locations::equipmentSensors().size(), 2);
        runSteps({step});
        QVERIFY(Locations::equipmentSensors().isEmpty());
    }

    void counts()
    {
        QCOMPARE(Locations::alertCount(), 0);
        QCOMPARE(Locations::equipmentCount(), 0);
        QJsonArray list = account("1,2");
        setAlerts(list, 0, 0, 0);
        setAlerts(list, 1, 0, 2);
        setAlerts(list, 1, 1, 1);
        // A location without equipment and a thermostat without alerts add nothing.
        list.append(QJsonObject{{"name", "Shed"}});
        QJsonObject loc = list[0].toObject();
        QJsonArray eq = loc["equipment"].toArray();
        // The copy without "alerts" is added next to the original, so location 0 now has two
        // thermostats. The totals are 0 + 2 + 1 alerts and 2 + 2 + 0 thermostats.
        QJsonObject rec = eq[0].toObject();
        rec.remove("alerts");
        eq.append(rec);
        loc["equipment"] = eq;
        list[0] = loc;
        Locations::setLocations(list);
        QCOMPARE(Locations::alertCount(), 3);
        QCOMPARE(Locations::equipmentCount(), 4);
    }

    // -- local edits --------------------------------------------------------------------

    void setSetpoint_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<double>("step");
        QTest::addColumn<QJsonObject>("expect");
        QTest::addColumn<bool>("fired");

        // The step is multiplied by the record's tempDelta and the result is kept within the
        // limits of the mode's set point: 79 + 1 * 1 = 80.
        QTest::newRow("heat up to the limit") << obj(R"({"mode":1,"heat":79})") << 1.0 << obj(R"({"heat":80})") << true;
        // The event does not depend on a change in value: 81 is cut to 80, and "equipment" is
        // fired as before.
        QTest::newRow("heat at the limit still fires")
            << obj(R"({"mode":1,"heat":80})") << 1.0 << obj(R"({"heat":80})") << true;
        QTest::newRow("heat down at the floor") << obj(R"({"mode":1,"heat":45})") << -1.0 << obj(R"({"heat":45})") << true;
        QTest::newRow("heat below the floor comes up")
            << obj(R"({"mode":1,"heat":40})") << 1.0 << obj(R"({"heat":45})") << true;
        // In heat mode cool is not looked at: it stays at 50 though its own range begins at 60.
        QTest::newRow("heat leaves cool") << obj(R"({"mode":1,"heat":70,"cool":50})") << 1.0
                                          << obj(R"({"heat":71,"cool":50})") << true;
        QTest::newRow("cool at the floor still fires")
            << obj(R"({"mode":2,"cool":60})") << -1.0 << obj(R"({"cool":60})") << true;
        QTest::newRow("cool up") << obj(R"({"mode":2,"cool":75,"heat":70})") << 1.0
                                 << obj(R"({"cool":76,"heat":70})") << true;
        QTest::newRow("auto warmer") << obj(R"({"mode":3,"heat":68,"cool":72})") << 1.0
                                     << obj(R"({"heat":69,"cool":73})") << true;
        QTest::newRow("auto cooler") << obj(R"({"mode":3,"heat":69,"cool":73})") << -1.0
                                     << obj(R"({"heat":68,"cool":72})") << true;
        // Cool would go to 91, past its limit of 90, so heat stays as well and nothing is fired.
        // The next row shows the same with heat at 80.
        QTest::newRow("auto, cool at its limit blocks heat")
            << obj(R"({"mode":3,"heat":68,"cool":90})") << 1.0 << obj(R"({"heat":68,"cool":90})") << false;
        QTest::newRow("auto, heat at its limit")
            << obj(R"({"mode":3,"heat":80,"cool":85})") << 1.0 << obj(R"({"heat":80,"cool":85})") << false;
        // One degree apart with a tempDiff of 2: the step is refused in both directions, without
        // an event.
        QTest::newRow("auto, gap 1, warmer") << obj(R"({"mode":3,"heat":70,"cool":71})") << 1.0
                                             << obj(R"({"heat":70,"cool":71})") << false;
        QTest::newRow("auto, gap 1, cooler") << obj(R"({"mode":3,"heat":70,"cool":71})") << -1.0
                                             << obj(R"({"heat":70,"cool":71})") << false;
        // 75 and 70 would become 74 and 69. Heat may not stay above cool, so cool goes to heat
        // plus one degree, 75, which is more than the tempDiff of 0.5.
        QTest::newRow("auto, heat above cool, one degree apart")
            << obj(R"({"mode":3,"heat":75,"cool":70,"tempDiff":0.5})") << -1.0 << obj(R"({"heat":74,"cool":75})")
            << true;
        // tempDiff is 2 here, so one degree is not enough and cool goes to 74 + 2 = 76.
        QTest::newRow("auto, heat above cool, gap rule")
            << obj(R"({"mode":3,"heat":75,"cool":70})") << -1.0 << obj(R"({"heat":74,"cool":76})") << true;
        // The step gives 46 and 61, which are 15 apart where 20 are asked. Heat is set to 61 - 20
        // = 41 and stays there, below heatMin 45.
        QTest::newRow("auto, gap rule not limited again")
            << obj(R"({"mode":3,"heat":45,"cool":60,"tempDiff":20})") << 1.0 << obj(R"({"heat":41,"cool":61})")
            << true;
        QTest::newRow("off does nothing") << obj(R"({"mode":0,"heat":70,"cool":75})") << 1.0
                                          << obj(R"({"heat":70,"cool":75})") << false;
        QTest::newRow("half-degree steps") << obj(R"({"mode":1,"heat":21,"tempDelta":0.5,"heatMin":5,"heatMax":30})")
                                           << 1.0 << obj(R"({"heat":21.5})") << true;
        // 20.1 + 0.1 is 20.200000000000003 in doubles; shown and sent as it
        // reads, each mode's step keeps the decimals it came with.
        QTest::newRow("tenth-degree step, heat")
            << obj(R"({"mode":1,"heat":20.1,"tempDelta":0.1,"heatMin":5,"heatMax":30})") << 1.0
            << obj(R"({"heat":20.2})") << true;
        QTest::newRow("tenth-degree step, cool")
            << obj(R"({"mode":2,"cool":20.1,"tempDelta":0.1,"coolMin":5,"coolMax":30})") << 1.0
            << obj(R"({"cool":20.2})") << true;
        QTest::newRow("tenth-degree step, auto")
            << obj(R"({"mode":3,"heat":20.1,"cool":24.1,"tempDelta":0.1,
                       "heatMin":5,"heatMax":30,"coolMin":5,"coolMax":30})")
            << 1.0 << obj(R"({"heat":20.2,"cool":24.2})") << true;
        // The step makes both 20.1. Going up, cool is kept and heat is set to 20.1 - 0.2 = 19.9;
        // going down, as in the rows with 75 and 70, heat is kept and cool moves.
        QTest::newRow("tenth-degree step, auto, gap rule")
            << obj(R"({"mode":3,"heat":20,"cool":20,"tempDelta":0.1,"tempDiff":0.2,
                       "heatMin":5,"heatMax":30,"coolMin":5,"coolMax":30})")
            << 1.0 << obj(R"({"heat":19.9,"cool":20.1})") << true;
        // The set point arrives as text and is expected back as a number: expectFields() would not
        // take "71" for 71.
        QTest::newRow("numeric texts are numbers")
            << obj(R"({"mode":"1","heat":"70","tempDelta":"1","heatMax":"80"})") << 1.0 << obj(R"({"heat":71})")
            << true;
        QTest::newRow("a set point that is no number")
            << obj(R"({"mode":1,"heat":"--"})") << 1.0 << obj(R"({"heat":"--"})") << false;
        // Mode 7 moves neither set point, yet the event is fired, unlike with mode 0.
        QTest::newRow("unknown mode stores as read")
            << obj(R"({"mode":7,"heat":70,"cool":75})") << 1.0 << obj(R"({"heat":70,"cool":75})") << true;
    }
    void setSetpoint()
    {
        QFETCH(QJsonObject, record);
        QFETCH(double, step);
        QFETCH(QJsonObject, expect);
        QFETCH(bool, fired);
        selectOne(record);
        Locations::setSetpoint(step);
        QCOMPARE(m_events.names, fired ? QStringList{"equipment"} : QStringList{});
        expectFields(expect);
        // Digit for digit, as the page shows them and the change sends them:
        // a number comparison forgives the last bits of binary noise.
        const QJsonObject got = Locations::equipmentObject();
        for (auto it = expect.begin(); it != expect.end(); ++it)
            QCOMPARE(Convert::valueText(got.value(it.key())), Convert::valueText(it.value()));
    }

    void setMode_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QVariant>("mode");
        QTest::addColumn<QJsonObject>("expect");
        QTest::addColumn<bool>("fired");

        // 70 - 2 = 68: cool is kept and heat gives way.
        QTest::newRow("auto pulls heat under cool")
            << obj(R"({"mode":1,"heat":75,"cool":70})") << QVariant("Auto") << obj(R"({"mode":3,"heat":68,"cool":70})")
            << true;
        // Heat would be 36 - 2 = 34, under 35, so it is set to 35 and cool moves up to 35 + 2 =
        // 37. The result lies under heatMin 45, so the limits are not applied again after the gap
        // rule.
        QTest::newRow("auto keeps heat at 35 or more")
            << obj(R"({"mode":2,"heat":30,"cool":36,"coolMin":30})") << QVariant("auto")
            << obj(R"({"mode":3,"heat":35,"cool":37})") << true;
        // The limits turn 85 and 55 into 80 and 60, then the gap rule sets heat to 60 - 2 = 58.
        // With the gap rule first, heat would end at 55 - 2 = 53.
        QTest::newRow("auto limits first")
            << obj(R"({"mode":0,"heat":85,"cool":55})") << QVariant("AUTO") << obj(R"({"mode":3,"heat":58,"cool":60})")
            << true;
        QTest::newRow("auto, small gap") << obj(R"({"mode":1,"heat":69,"cool":70})") << QVariant("Auto")
                                         << obj(R"({"mode":3,"heat":68,"cool":70})") << true;
        QTest::newRow("auto, room enough") << obj(R"({"mode":1,"heat":66,"cool":70})") << QVariant("Auto")
                                           << obj(R"({"mode":3,"heat":66,"cool":70})") << true;
        QTest::newRow("heat in capitals") << obj(R"({"mode":0,"heat":40})") << QVariant("HEAT")
                                          << obj(R"({"mode":1,"heat":45})") << true;
        // Cool lies past its limit of 90 but is not the set point of this mode, so it is left
        // alone.
        QTest::newRow("heat within range") << obj(R"({"mode":0,"heat":50,"cool":95})") << QVariant("Heat")
                                           << obj(R"({"mode":1,"heat":50,"cool":95})") << true;
        QTest::newRow("cool above its range") << obj(R"({"mode":0,"cool":95})") << QVariant("cool")
                                              << obj(R"({"mode":2,"cool":90})") << true;
        QTest::newRow("off keeps the set points")
            << obj(R"({"mode":3,"heat":10,"cool":99})") << QVariant("Off") << obj(R"({"mode":0,"heat":10,"cool":99})")
            << true;
        QTest::newRow("same mode fires again")
            << obj(R"({"mode":1,"heat":70})") << QVariant("Heat") << obj(R"({"mode":1,"heat":70})") << true;
        // A number is taken as the mode code itself: the mode is written, and limits and gap are
        // not applied, so heat remains above cool.
        QTest::newRow("a code moves nothing")
            << obj(R"({"mode":1,"heat":75,"cool":70})") << QVariant(3) << obj(R"({"mode":3,"heat":75,"cool":70})")
            << true;
        // Numbers from QML can arrive as doubles, so 2.0 has to work like 2.
        QTest::newRow("a code from QML") << obj(R"({"mode":1})") << QVariant(2.0) << obj(R"({"mode":2})") << true;
        // An unknown label leaves the record as it is, including a heat of 40 that "Heat" would
        // have raised to 45.
        QTest::newRow("not a mode label") << obj(R"({"mode":1,"heat":40})") << QVariant("Fan")
                                          << obj(R"({"mode":1,"heat":40})") << false;
    }
    void setMode()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QVariant, mode);
        QFETCH(QJsonObject, expect);
        QFETCH(bool, fired);
        selectOne(record);
        Locations::setMode(mode);
        QCOMPARE(m_events.names, fired ? QStringList{"equipment"} : QStringList{});
        expectFields(expect);
    }

    void offThenStepDoesNothing()
    {
        selectOne(obj(R"({"mode":1,"heat":70})"));
        Locations::setMode("off");
        m_events.names.clear();
        Locations::setSetpoint(+1);
        QCOMPARE(m_events.names, QStringList());
        expectFields(obj(R"({"mode":0,"heat":70})"));
    }

    void editsWithoutSelection_data()
    {
        QTest::addColumn<QString>("counts");
        // "none" means that no list is stored at all; an empty text stores an empty account.
        QTest::newRow("no list") << "none";
        QTest::newRow("empty list") << "";
        QTest::newRow("location without thermostats") << "0";
    }
    void editsWithoutSelection()
    {
        QFETCH(QString, counts);
        if (counts != "none")
            Locations::setLocations(account(counts));
        const QJsonArray before = Locations::locations();
        m_events.names.clear();
        Locations::setSetpoint(+1);
        Locations::setMode("Heat");
        Locations::setMode(2);
        Locations::setEquipmentField("away", 1);
        QCOMPARE(m_events.names, QStringList());
        QCOMPARE(Locations::locations(), before);
    }

    void fieldWriteTouchesOnlyTheSelectedRecord()
    {
        Locations::setLocations(account("2,2"));
        Locations::setLocationSelectedIndex(1);
        Locations::setEquipmentSelectedIndex(1);
        m_events.names.clear();
        Locations::setEquipmentField("overrTimer", 90);
        // setEquipmentField() fires nothing, unlike an accepted setSetpoint() or setMode().
        QCOMPARE(m_events.names, QStringList());
        QCOMPARE(Locations::equipmentObject().value("overrTimer").toInt(), 90);
        // Counts the field in the whole account, so a write to the same position in another
        // location would show as well.
        int written = 0;
        for (const QJsonValue &loc : Locations::locations())
            for (const QJsonValue &eq : loc["equipment"].toArray())
                written += eq.toObject().contains("overrTimer");
        QCOMPARE(written, 1);
        QVERIFY(!Locations::baseline().at(1)["equipment"][1].toObject().contains("overrTimer"));
    }

    // -- answers -------------------------------------------------------------------------------

    void answers_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("events");

        const QString twoLocations = refreshAnswer(account("1,3"));
        // answers() has selected location 1 and thermostat 2, which "1,3" still offers, so no
        // index event is expected. With the empty lists below, the location index changes first
        // and is fired ahead of the list.
        QTest::newRow("refresh") << "refresh" << twoLocations << QStringList{"locations", "refresh_success"};
        QTest::newRow("refresh, no locations")
            << "refresh" << R"({"result":{"stats":[]}})" << QStringList{"locationSelectedIndex", "locations", "refresh_success"};
        QTest::newRow("refresh, no stats")
            << "refresh" << R"({"result":{"token":"x"}})" << QStringList{"locationSelectedIndex", "locations", "refresh_success"};
        // These rows are repeated for each operation in the list: a body that is not a JSON
        // object, or whose "result" is missing or counts as false (false, 0, empty text, null),
        // ends in that operation's fault event.
        for (const char *op : {"refresh", "mode", "vacation", "holiday", "schedule", "message", "fan",
                               "forceUnoccupied", "overrideTime", "sensors"}) {
            const QString name = QString::fromLatin1(op);
            const QString fault = eventPrefix(name) + "_fault";
            QTest::addRow("%s, empty", op) << name << "" << QStringList{fault};
            QTest::addRow("%s, not JSON", op) << name << "<html>busy</html>" << QStringList{fault};
            QTest::addRow("%s, truncated JSON", op) << name << R"({"result":tr)" << QStringList{fault};
            QTest::addRow("%s, a list", op) << name << "[1]" << QStringList{fault};
            QTest::addRow("%s, result false", op) << name << R"({"result":false})" << QStringList{fault};
            QTest::addRow("%s, result 0", op) << name << R"({"result":0})" << QStringList{fault};
            QTest::addRow("%s, result empty text", op) << name << R"({"result":""})" << QStringList{fault};
            QTest::addRow("%s, result null", op) << name << R"({"result":null})" << QStringList{fault};
            QTest::addRow("%s, no result", op) << name << R"({"reason":"no"})" << QStringList{fault};
            QTest::addRow("%s, transport failure", op) << "fault:" + name << "" << QStringList{fault};
            // A successful refresh carries its list inside "result", so it has rows of its own
            // above.
            if (name != "refresh")
                QTest::addRow("%s, result true", op)
                    << name << R"({"result":true})" << QStringList{eventPrefix(name) + "_success"};
        }
        QTest::newRow("refresh, stats not a list")
            << "refresh" << R"({"result":{"stats":{"name":"x"}}})" << QStringList{"refresh_fault"};
        // "change" and "away" are announced under the names mode and vacation. The values 1 and
        // "ok" show that "result" has to count as true, not be the literal true.
        QTest::newRow("change by its wire name") << "change" << R"({"result":1})" << QStringList{"mode_success"};
        QTest::newRow("away by its wire name") << "away" << R"({"result":"ok"})" << QStringList{"vacation_success"};
    }
    void answers()
    {
        QFETCH(QString, op);
        QFETCH(QString, body);
        QFETCH(QStringList, events);

        Locations::setLocations(account("2,3,1"));
        Locations::setLocationSelectedIndex(1);
        Locations::setEquipmentSelectedIndex(2);
        Locations::setSetpoint(+1); // an unsent edit must survive a failed answer
        const QJsonArray working = Locations::locations();
        const QJsonArray baseline = Locations::baseline();
        m_events.names.clear();

        Locations::injectAnswerForTest(op, body);
        QCOMPARE(m_events.names, events);
        // A fault, or a success of an operation other than refresh, must leave the list, the
        // baseline and the selection as they were. "fault:refresh" contains the word too, but is
        // caught by its event name.
        if (events.last().endsWith("_fault") || !op.contains("refresh")) {
            QCOMPARE(Locations::locations(), working);
            QCOMPARE(Locations::baseline(), baseline);
            QCOMPARE(Locations::locationSelectedIndex(), 1);
            QCOMPARE(Locations::equipmentSelectedIndex(), 2);
        }
    }

    void refreshReplacesEverything()
    {
        Locations::setLocations(account("2,3"));
        Locations::setLocationSelectedIndex(1);
        Locations::setEquipmentSelectedIndex(2);
        Locations::setSetpoint(+1);
        const QJsonArray fresh = account("1,1,1");
        // The unsent edit is dropped: list and baseline both become the answer. Location 1 still
        // exists, while thermostat index 2 is pulled to 0 because one thermostat is left there.
        Locations::injectAnswerForTest("refresh", refreshAnswer(fresh));
        QCOMPARE(Locations::locations(), fresh);
        QCOMPARE(Locations::baseline(), fresh);
        QCOMPARE(Locations::locationSelectedIndex(), 1);
        QCOMPARE(Locations::equipmentSelectedIndex(), 0);
    }

    void sensorsAnswers_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("event");
        QTest::newRow("two sensors") << sensorsAnswer(2) << 2 << "sensors_success";
        QTest::newRow("no sensors field") << R"({"result":true})" << 0 << "sensors_success";
        QTest::newRow("sensors not a list") << R"({"result":true,"sensors":"x"})" << 0 << "sensors_success";
        // The list that comes with a false result is ignored.
        QTest::newRow("result false") << R"({"result":false,"sensors":[{"name":"a"}]})" << 0 << "sensors_fault";
        QTest::newRow("not JSON") << "oops" << 0 << "sensors_fault";
        QTest::newRow("transport failure") << "fault" << 0 << "sensors_fault";
    }
    void sensorsAnswers()
    {
        QFETCH(QString, body);
        QFETCH(int, count);
        QFETCH(QString, event);
        Locations::setLocations(account("1"));
        // Three sensors from an earlier answer are in place, so a count of 0 shows that a failure
        // clears the old list instead of keeping it.
        Locations::injectAnswerForTest("sensors", sensorsAnswer(3));
        m_events.names.clear();
        // "fault" is a mark of this table, not a body; it is passed on as a transport failure.
        if (body == "fault")
            Locations::injectAnswerForTest("fault:sensors", {});
        else
            Locations::injectAnswerForTest("sensors", body);
        QCOMPARE(m_events.names, QStringList{event});
        QCOMPARE(Locations::equipmentSensors().size(), count);
    }

private:
    // Hides the fixture function of the same name, hence the qualified call. Emptying the log
    // drops the event from storing the list, so a test sees those of its own edit.
    void selectOne(const QJsonObject &record)
    {
        LocationsFixture::selectOne(record);
        m_events.names.clear();
    }

    // QFAIL returns from this helper alone, so after an unknown step the calling test still runs
    // its comparisons.
    void runSteps(const QStringList &steps)
    {
        for (const QString &step : steps) {
            if (step.startsWith("store:"))
                Locations::setLocations(account(step.mid(6)));
            else if (step.startsWith("loc:"))
                Locations::setLocationSelectedIndex(step.mid(4).toInt());
            else if (step.startsWith("eq:"))
                Locations::setEquipmentSelectedIndex(step.mid(3).toInt());
            else if (step == "warmer")
                Locations::setSetpoint(+1);
            else if (step == "reset")
                Locations::resetLocations();
            else if (step == "accept")
                Locations::acceptLocations();
            else if (step == "update")
                Locations::updateSelectedObjects();
            else if (step == "clear")
                m_events.names.clear();
            else
                QFAIL(qPrintable("unknown step " + step));
        }
    }

    EventLog m_events;
};

// Starts with a QCoreApplication, as these tests need no window system.
QTEST_GUILESS_MAIN(LocationsModelTest)
#include "tst_locations_model.moc"
