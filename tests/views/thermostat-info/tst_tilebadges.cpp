/*
 * Checks that a badge's visibility and label follow from one thermostat record, that a live badge
 * tracks the selected thermostat only while it is on display, and that a tile's look follows from
 * its flags. The record table calls TileBadges::compute directly, so its rows store no list and
 * select nothing. The live tests instead drive the shared Locations state, and read the badge
 * straight after each change with no event loop run in between.
 */
#include "TestSupport.h"
#include "ThermostatTestData.h"

#include "components/TileBadges.h"
#include "controllers/Locations.h"

#include <QSignalSpy>
#include <QTest>

using namespace ThermostatTestData;

// The tiles' badges and their pressed and disabled looks.
class TestTileBadges : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row, so no case starts
    // from the list or selection of the one before.
    void init() { TestSupport::resetAll(); }

    void badgeOfRecord_data()
    {
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QByteArray>("record"); // empty: no thermostat selected
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("label");

        QTest::newRow("fan 1") << "fan" << QByteArray(R"({"fan":1})") << true << "ON";
        QTest::newRow("fan as text 1") << "fan" << QByteArray(R"({"fan":"1"})") << true << "ON";
        QTest::newRow("fan 0") << "fan" << QByteArray(R"({"fan":0})") << false << "";
        QTest::newRow("fan missing") << "fan" << QByteArray("{}") << false << "";
        QTest::newRow("schedule 1") << "schedule" << QByteArray(R"({"schedule":1})") << true << "ON";
        // Only 1 counts as on here; a plain non-zero test would wrongly show the badge for 2.
        QTest::newRow("schedule 2") << "schedule" << QByteArray(R"({"schedule":2})") << false << "";

        // A set away wins over the holiday, which decides only when away is 0 or absent.
        QTest::newRow("away 1, holiday 1") << "vacation" << QByteArray(R"({"away":1,"holiday":1})") << true << "AWAY";
        QTest::newRow("away 0, holiday 1") << "vacation" << QByteArray(R"({"away":0,"holiday":1})") << true << "ON";
        QTest::newRow("away 0, holiday 0") << "vacation" << QByteArray(R"({"away":0,"holiday":0})") << true << "HOME";
        QTest::newRow("away 0, no holiday") << "vacation" << QByteArray(R"({"away":0})") << true << "HOME";
        // HOME needs the away field to be present: without it, holiday 0 hides the badge, while
        // away 0 shows HOME.
        QTest::newRow("no away, holiday 0") << "vacation" << QByteArray(R"({"holiday":0})") << false << "";
        QTest::newRow("no away, holiday 1") << "vacation" << QByteArray(R"({"holiday":1})") << true << "ON";
        QTest::newRow("away null") << "vacation" << QByteArray(R"({"away":null})") << true << "HOME";
        QTest::newRow("away empty text") << "vacation" << QByteArray(R"({"away":""})") << true << "HOME";
        QTest::newRow("away false") << "vacation" << QByteArray(R"({"away":false})") << true << "HOME";
        // Empty text reads as 0 and gives HOME, but text that is no number hides the badge. A
        // conversion that turns failure into 0 would mix up the two.
        QTest::newRow("away not a number") << "vacation" << QByteArray(R"({"away":"soon"})") << false << "";

        QTest::newRow("three alerts") << "alerts" << QByteArray(R"({"alerts":[{},{},{}]})") << true << "3";
        QTest::newRow("twelve alerts") << "alerts" << QByteArray(R"({"alerts":[{},{},{},{},{},{},{},{},{},{},{},{}]})")
                                       << true << "12";
        QTest::newRow("no alerts") << "alerts" << QByteArray(R"({"alerts":[]})") << false << "";
        QTest::newRow("alerts missing") << "alerts" << QByteArray("{}") << false << "";

        for (const char *b : {"fan", "schedule", "vacation", "alerts"})
            QTest::newRow(qPrintable(QStringLiteral("%1, nothing selected").arg(QLatin1String(b))))
                << QString::fromLatin1(b) << QByteArray() << false << "";
    }
    void badgeOfRecord()
    {
        QFETCH(QString, badge);
        QFETCH(QByteArray, record);
        QFETCH(bool, shown);
        QFETCH(QString, label);
        const QJsonObject r = object(record.constData());
        // Null means that no thermostat is selected, while "{}" is a selected one that lacks the
        // field.
        const auto result = TileBadges::compute(badge, record.isEmpty() ? nullptr : &r);
        QCOMPARE(result.shown, shown);
        QCOMPARE(result.label, label);
    }

    // The badge follows the selection while its tile is on display, and
    // catches up as the tile comes back after a change made elsewhere.
    void followsSelectionOnlyOnDisplay()
    {
        Locations::setLocations(home({bareThermostat(1, object(R"({"fan":1})")), bareThermostat(2, object(R"({"fan":0})"))}));
        Locations::setEquipmentSelectedIndex(0);
        TileBadges badge;
        badge.setBadge("fan");
        badge.setOnDisplay(true);
        QVERIFY(badge.shown());
        QCOMPARE(badge.label(), "ON");

        Locations::setEquipmentSelectedIndex(1);
        QVERIFY(!badge.shown());

        badge.setOnDisplay(false);
        // The selection is back on the thermostat with fan 1, so a badge that still listened would
        // show again here.
        Locations::setEquipmentSelectedIndex(0);
        QVERIFY(!badge.shown()); // not heard while off display

        badge.setOnDisplay(true);
        QVERIFY(badge.shown());

        // A refresh that changes the field.
        Locations::setLocations(home({bareThermostat(1, object(R"({"fan":0})")), bareThermostat(2)}));
        // The selection is not touched here: a newly stored list has to reach the badge just as a
        // new index does.
        QVERIFY(!badge.shown());
    }

    void emptyAccountHidesBadge()
    {
        Locations::setLocations(home({bareThermostat(1, object(R"({"alerts":[{}]})"))}));
        TileBadges badge;
        badge.setBadge("alerts");
        badge.setOnDisplay(true);
        QCOMPARE(badge.label(), "1");
        Locations::setLocations(QJsonArray());
        QVERIFY(!badge.shown());
    }

    void look_data()
    {
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("dims");
        QTest::addColumn<QList<qreal>>("look"); // background, shadow, blur, icon, caption

        // The 0.9 is what look() passes to setUpBackgroundOpacity, so the two must change
        // together.
        const QList<qreal> up{0.9, 0.35, 6, 1, 1};
        const QList<qreal> down{0.3, 0.8, 320, 1, 1};
        const QList<qreal> dimmed{0, 0.5, 320, 0.5, 0.5};
        QTest::newRow("up") << false << true << true << up;
        QTest::newRow("pressed") << true << true << false << down;
        QTest::newRow("pressed, dimming tile") << true << true << true << down;
        QTest::newRow("disabled, dimming tile") << false << false << true << dimmed;
        QTest::newRow("disabled, other tile") << false << false << false << up;
        // Disabled wins over pressed: a held tile that does not dim keeps the up look.
        QTest::newRow("disabled and held, other tile") << true << false << false << up;
    }
    void look()
    {
        QFETCH(bool, pressed);
        QFETCH(bool, enabled);
        QFETCH(bool, dims);
        QFETCH(QList<qreal>, look);
        TileLook t;
        t.setUpBackgroundOpacity(0.9);
        t.setPressed(pressed);
        t.setEnabled(enabled);
        t.setDimsWhenDisabled(dims);
        // The extra parentheses keep the commas inside the braces from splitting the QCOMPARE
        // macro's arguments.
        QCOMPARE((QList<qreal>{t.backgroundOpacity(), t.shadowOpacity(), t.shadowBlur(), t.iconOpacity(),
                               t.captionOpacity()}),
                 look);
    }
};

QTEST_MAIN(TestTileBadges)
#include "tst_tilebadges.moc"
