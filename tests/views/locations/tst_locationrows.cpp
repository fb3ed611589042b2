/*
 * Feeds small JSON records to LocationsItemData::from and LocationListItem::fromLocation and
 * checks the text, badge count, picture and id that come back. Each function ending in _data fills
 * a table, and Qt Test runs the function of the same name without that ending once per row. The
 * records are built in place, so the cases share no state and can run in any order.
 */
#include "renderers/phone/LocationListItem.h"
#include "renderers/phone/LocationsItemData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

// What the thermostat and location rows show of their item.
class TestLocationRows : public QObject
{
    Q_OBJECT

private slots:
    void thermostatRow_data()
    {
        // QFETCH and QTEST find columns by these names at run time, so a renamed column still
        // compiles and fails only when the test runs.
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<int>("badge");
        QTest::newRow("idle, no alerts") << QByteArray(R"({"state":0,"temp":72,"alerts":[]})") << "Equipment Idle"
                                         << "72°" << 0;
        // One alert takes the singular: "Equipment Idle" gains ". 1 Alert.", while an empty list
        // adds nothing and three give "3 Alerts."
        QTest::newRow("one alert") << QByteArray(R"({"state":0,"temp":72,"alerts":[{}]})")
                                   << "Equipment Idle. 1 Alert." << "72°" << 1;
        QTest::newRow("three alerts") << QByteArray(R"({"state":0,"temp":72,"alerts":[{},{},{}]})")
                                      << "Equipment Idle. 3 Alerts." << "72°" << 3;
        // A fraction is kept (66.5 gives "66.5°"), while a whole 72 shows no decimals.
        QTest::newRow("heating, two alerts") << QByteArray(R"({"state":1,"temp":66.5,"alerts":[{},{}]})")
                                             << "Equipment Heating. 2 Alerts." << "66.5°" << 2;
        // State -1 replaces the whole message and also hides the reading, although 41 is present.
        QTest::newRow("offline with a reading") << QByteArray(R"({"state":-1,"temp":41})") << "OFFLINE" << "" << 0;
        // Zero counts as no reading, so the text is empty and not "0°".
        QTest::newRow("reading of 0") << QByteArray(R"({"state":0,"temp":0})") << "Equipment Idle" << "" << 0;
        // A null state acts as 0, but a state that is absent, as in the next row, gives "-" and
        // hides the 52 as well.
        QTest::newRow("null state") << QByteArray(R"({"state":null,"temp":52})") << "Equipment Idle" << "52°" << 0;
        QTest::newRow("missing state") << QByteArray(R"({"temp":52})") << "-" << "" << 0;
        QTest::newRow("no reading") << QByteArray(R"({"state":2})") << "Equipment Cooling" << "" << 0;
        QTest::newRow("null reading") << QByteArray(R"({"state":0,"temp":null})") << "Equipment Idle" << "" << 0;
        QTest::newRow("empty reading") << QByteArray(R"({"state":0,"temp":""})") << "Equipment Idle" << "" << 0;
        QTest::newRow("reading \"--\"") << QByteArray(R"({"state":0,"temp":"--"})") << "Equipment Idle" << "" << 0;
        QTest::newRow("reading as text") << QByteArray(R"({"state":"1","temp":"68"})") << "Equipment Heating"
                                         << "68°" << 0;
        // Unlike a missing state, a number outside the known ones keeps its reading: "-" with
        // "70°".
        QTest::newRow("unknown state") << QByteArray(R"({"state":7,"temp":70})") << "-" << "70°" << 0;
        // Text that is not a finite number is no reading: nothing shown.
        QTest::newRow("reading \"NaN\"") << QByteArray(R"({"state":0,"temp":"NaN"})") << "Equipment Idle" << "" << 0;
        QTest::newRow("reading \"Infinity\"") << QByteArray(R"({"state":0,"temp":"Infinity"})") << "Equipment Idle"
                                              << "" << 0;
        QTest::newRow("reading \"abc\"") << QByteArray(R"({"state":0,"temp":"abc"})") << "Equipment Idle" << "" << 0;
        QTest::newRow("no item") << QByteArray("{}") << "-" << "" << 0;
    }
    void thermostatRow()
    {
        QFETCH(QByteArray, record);
        // Malformed JSON parses to an empty object, so a typing slip in a record would behave like
        // the "no item" row.
        const auto d = LocationsItemData::from(QJsonDocument::fromJson(record).object());
        QTEST(d.message, "message");
        QTEST(d.temperature, "temperature");
        QTEST(d.alertCount, "badge");
    }

    void thermostatPicture()
    {
        const auto d = LocationsItemData::from(QJsonDocument::fromJson(R"({"icon":"birch","state":1})").object());
        QCOMPARE(d.iconSource, QString("qrc:/com/norlet/images/equipment/birch_heating.svg"));
        // With the same state, this icon name must give an empty source, not a path built from the
        // name.
        const auto none = LocationsItemData::from(QJsonDocument::fromJson(R"({"icon":"oak","state":1})").object());
        QCOMPARE(none.iconSource, QString());
    }

    void locationItem_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("name2");
        QTest::newRow("shared") << QByteArray(R"({"name":"Cabin","owner":"grandma@example","local":false})")
                                << "Cabin" << "Owner: grandma@example";
        QTest::newRow("own") << QByteArray(R"({"name":"Home","owner":"me@example","local":true})") << "Home" << "";
        QTest::newRow("local 0 is shared") << QByteArray(R"({"name":"Cabin","owner":"me","local":0})") << "Cabin"
                                           << "Owner: me";
        QTest::newRow("local 1 is own") << QByteArray(R"({"name":"Home","owner":"me","local":1})") << "Home" << "";
        // Any non-empty text counts as true here, even "no"; only false and 0 make these rows
        // shared.
        QTest::newRow("local text is own") << QByteArray(R"({"name":"Home","owner":"me","local":"no"})") << "Home"
                                           << "";
        // An absent field means own, so no owner line appears, unlike an explicit 0.
        QTest::newRow("no local field") << QByteArray(R"({"name":"Home","owner":"me@example"})") << "Home" << "";
        QTest::newRow("a number for a name") << QByteArray(R"({"name":1207,"local":false,"owner":"ann"})") << "1207"
                                             << "Owner: ann";
    }
    void locationItem()
    {
        QFETCH(QByteArray, record);
        // The id comes from the second argument, as these records carry none.
        const auto item = LocationListItem::fromLocation(QJsonDocument::fromJson(record).object(), 4);
        QCOMPARE(item.id, 4);
        QTEST(item.name, "name");
        QTEST(item.name2, "name2");
    }
};

// This main creates no GUI application, so the code under test must not need windows or fonts.
QTEST_GUILESS_MAIN(TestLocationRows)
#include "tst_locationrows.moc"
