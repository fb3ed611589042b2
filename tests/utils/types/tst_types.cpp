// The code tables and value readings shared by every screen.

#include "TestSupport.h"
#include "controllers/Assets.h"
#include "utils/types/Convert.h"
#include "utils/types/EquipmentMode.h"
#include "utils/types/EquipmentState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <limits>

// Lets the type serve as a test data column and be read back by QFETCH. The macro specialises a Qt
// template, so it must stand at global scope, ahead of the functions that use it.
Q_DECLARE_METATYPE(std::optional<QStringList>)

namespace {
// One JSON value from its text; "absent" stands for a field that is not there.
QJsonValue json(const char *text)
{
    // JSON text has no way to write a missing field, hence the special word. Undefined is also
    // what QJsonObject::value() returns for an unknown key, so the rows see what a reader of a
    // real record would see.
    if (qstrcmp(text, "absent") == 0)
        return QJsonValue(QJsonValue::Undefined);
    // QJsonDocument takes an array or an object at the top, not a bare value. The brackets work
    // around that: 72 is parsed as [72] and element 0 is taken.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray("[") + text + "]");
    // Malformed text gives an empty document, whose element 0 is Undefined. The assertion keeps a
    // mistyped row from passing for "absent".
    Q_ASSERT(doc.isArray());
    return doc.array().at(0);
}
} // namespace

// Each table writes its input as JSON text and json() turns it into the value under test, so one
// column can mix numbers, text, lists and a missing field. The readings differ on purpose from
// function to function: null is 0 for the codes and toNumber, but no reading for temperatureText.
class TypesTest : public QObject
{
    Q_OBJECT

private slots:
    // Also runs before each data row, so no row starts from what the one before it left behind.
    void init() { TestSupport::resetAll(); }

    void equipmentState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("-1") << "-1" << "OFFLINE";
        QTest::newRow("0") << "0" << "Equipment Idle";
        QTest::newRow("1") << "1" << "Equipment Heating";
        QTest::newRow("2") << "2" << "Equipment Cooling";
        QTest::newRow("3") << "3" << "Equipment Waiting";
        QTest::newRow("4") << "4" << "Equipment Error";
        QTest::newRow("5") << "5" << "-";
        QTest::newRow("-2") << "-2" << "-";
        // Codes must be whole numbers: 1.5 is not cut to 1, which would read as heating.
        QTest::newRow("1.5") << "1.5" << "-";
        // Null and a missing field part ways here: null counts as code 0, absent as an unknown
        // code.
        QTest::newRow("null reads as 0") << "null" << "Equipment Idle";
        QTest::newRow("absent") << "absent" << "-";
        // A number sent as text is read as that number; other text falls through to the dash.
        QTest::newRow("numeric text") << "\"2\"" << "Equipment Cooling";
        QTest::newRow("other text") << "\"hot\"" << "-";
        QTest::newRow("list") << "[1]" << "-";
    }
    void equipmentState()
    {
        QFETCH(QString, state);
        QFETCH(QString, text);
        QCOMPARE(EquipmentState::ConvertToString(json(state.toUtf8())), text);
    }

    void equipmentMode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("isOverride");
        QTest::addColumn<double>("minutes");
        QTest::addColumn<QString>("text");
        // Code 0 has a text of its own, the empty one, unlike an unknown code, which gives a dash.
        QTest::newRow("off") << "0" << false << 0.0 << "";
        QTest::newRow("off, override") << "0" << true << 90.0 << "";
        QTest::newRow("heat") << "1" << false << 0.0 << "Heat Mode";
        QTest::newRow("heat, override") << "1" << true << 30.0 << "Heat Mode";
        QTest::newRow("cool") << "2" << false << 0.0 << "Cool Mode";
        QTest::newRow("auto") << "3" << false << 0.0 << "Auto Mode";
        QTest::newRow("auto, override") << "3" << true << 30.0 << "Auto Mode";
        QTest::newRow("occ 1") << "10" << false << 90.0 << "Occupied 1";
        // Of the occupied codes just 10 and 20 show the time left, and they do so in an override.
        // Ninety minutes go through convertToTimeString and come back as "1h 30m".
        QTest::newRow("occ 1, override 90") << "10" << true << 90.0 << "Occ 1 (1h 30m)";
        // With no minutes left the time text is empty, and the brackets stay.
        QTest::newRow("occ 1, override 0") << "10" << true << 0.0 << "Occ 1 ()";
        QTest::newRow("occ 2") << "11" << false << 0.0 << "Occupied 2";
        // An override changes nothing for 11 and 12, nor for 21 and 22.
        QTest::newRow("occ 2, override") << "11" << true << 60.0 << "Occupied 2";
        QTest::newRow("occ 3") << "12" << false << 0.0 << "Occupied 3";
        QTest::newRow("occ 3, override") << "12" << true << 60.0 << "Occupied 3";
        QTest::newRow("unocc") << "13" << false << 0.0 << "Unoccupied";
        QTest::newRow("unocc, override") << "13" << true << 60.0 << "Unocc (Override)";
        QTest::newRow("holiday occ 1") << "20" << false << 0.0 << "Occupied 1";
        QTest::newRow("holiday occ 1, override") << "20" << true << 240.0 << "Occ 1 (4h)";
        QTest::newRow("holiday occ 2") << "21" << false << 0.0 << "Occupied 2";
        QTest::newRow("holiday occ 2, override") << "21" << true << 30.0 << "Occupied 2";
        QTest::newRow("holiday occ 3") << "22" << false << 0.0 << "Occupied 3";
        QTest::newRow("holiday occ 3, override") << "22" << true << 30.0 << "Occupied 3";
        QTest::newRow("holiday unocc") << "23" << false << 0.0 << "Unoccupied (Holiday)";
        // Code 13 marks an override, while its holiday twin 23 keeps the same text either way.
        QTest::newRow("holiday unocc, override") << "23" << true << 30.0 << "Unoccupied (Holiday)";
        QTest::newRow("4") << "4" << false << 0.0 << "-";
        QTest::newRow("14") << "14" << true << 30.0 << "-";
        QTest::newRow("-1") << "-1" << false << 0.0 << "-";
        QTest::newRow("10.5") << "10.5" << false << 0.0 << "-";
        QTest::newRow("null reads as 0") << "null" << false << 0.0 << "";
        QTest::newRow("absent") << "absent" << false << 0.0 << "-";
    }
    void equipmentMode()
    {
        QFETCH(QString, code);
        QFETCH(bool, isOverride);
        QFETCH(double, minutes);
        QFETCH(QString, text);
        const QString got = EquipmentMode::ConvertToString(json(code.toUtf8()), isOverride, minutes);
        QCOMPARE(got, text);
        // QCOMPARE treats a null and an empty QString as equal, so the rows that expect "" need
        // this separate check.
        QVERIFY(!got.isNull());
    }

    void modeDefaults()
    {
        QCOMPARE(EquipmentMode::ConvertToString(10), QStringLiteral("Occupied 1"));
        // Left out, isOverride is false and the minutes are such that the time text stays empty.
        QCOMPARE(EquipmentMode::ConvertToString(10, true), QStringLiteral("Occ 1 ()"));
    }

    void timeString_data()
    {
        QTest::addColumn<double>("minutes");
        QTest::addColumn<QString>("text");
        QTest::newRow("30") << 30.0 << "30m";
        QTest::newRow("60") << 60.0 << "1h";
        QTest::newRow("90") << 90.0 << "1h 30m";
        QTest::newRow("240") << 240.0 << "4h";
        QTest::newRow("0") << 0.0 << "";
        QTest::newRow("-5") << -5.0 << "";
        // Without a guard for values below zero, -90 would split into hours and minutes of its
        // own.
        QTest::newRow("-90") << -90.0 << "";
        QTest::newRow("150") << 150.0 << "2h 30m";
        QTest::newRow("45") << 45.0 << "45m";
        // Fractions are dropped, not rounded: 59.9 stays "59m" and does not become an hour.
        QTest::newRow("59.9") << 59.9 << "59m";
        // The half minute is cut first and leaves 0 minutes, and a zero part is not written, so no
        // "0m" follows.
        QTest::newRow("60.5") << 60.5 << "1h";
        // NaN fails each comparison, and converting it to an integer is undefined in C++, so it
        // has to be caught before the split.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "";
    }
    void timeString()
    {
        QFETCH(double, minutes);
        QFETCH(QString, text);
        QCOMPARE(EquipmentMode::convertToTimeString(minutes), text);
    }

    void modeList_data()
    {
        QTest::addColumn<QString>("modeavail");
        QTest::addColumn<std::optional<QStringList>>("labels");
        QTest::newRow("0") << "0" << std::optional<QStringList>(QStringList{"Off", "Heat", "Cool", "Auto"});
        QTest::newRow("1") << "1" << std::optional<QStringList>(QStringList{"Off", "Heat", "Cool"});
        QTest::newRow("2") << "2" << std::optional<QStringList>(QStringList{"Off", "Heat"});
        QTest::newRow("3") << "3" << std::optional<QStringList>(QStringList{"Off", "Cool"});
        // An unknown code gives no list at all, which a caller can tell from an empty list.
        QTest::newRow("4") << "4" << std::optional<QStringList>();
        QTest::newRow("-1") << "-1" << std::optional<QStringList>();
        QTest::newRow("1.5") << "1.5" << std::optional<QStringList>();
        QTest::newRow("absent") << "absent" << std::optional<QStringList>();
    }
    void modeList()
    {
        QFETCH(QString, modeavail);
        QFETCH(std::optional<QStringList>, labels);
        QCOMPARE(EquipmentMode::ConvertToArray(json(modeavail.toUtf8())), labels);
    }

    // The two answers are tested side by side because they part on the same value: 2, 0.5 and
    // "yes" count as true but do not equal one. The results match JavaScript's truthiness and its
    // loose comparison with 1.
    void countsAsTrue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("isTrue");
        QTest::addColumn<bool>("isOne");
        QTest::newRow("absent") << "absent" << false << false;
        QTest::newRow("null") << "null" << false << false;
        QTest::newRow("false") << "false" << false << false;
        QTest::newRow("true") << "true" << true << true;
        QTest::newRow("0") << "0" << false << false;
        QTest::newRow("-0") << "-0.0" << false << false;
        QTest::newRow("1") << "1" << true << true;
        QTest::newRow("1.0") << "1.0" << true << true;
        QTest::newRow("2") << "2" << true << false;
        QTest::newRow("0.5") << "0.5" << true << false;
        QTest::newRow("empty text") << "\"\"" << false << false;
        // Text counts as true as soon as it is not empty, so "0" and "false" are true.
        QTest::newRow("text 0") << "\"0\"" << true << false;
        QTest::newRow("text 1") << "\"1\"" << true << true;
        QTest::newRow("text 1.0") << "\"1.0\"" << true << true;
        // For equalsOne the text is read as a number with the blanks around it ignored, so " 1 "
        // and "1.0" equal one.
        QTest::newRow("text padded 1") << "\" 1 \"" << true << true;
        QTest::newRow("text false") << "\"false\"" << true << false;
        QTest::newRow("text yes") << "\"yes\"" << true << false;
        QTest::newRow("empty list") << "[]" << true << false;
        QTest::newRow("empty object") << "{}" << true << false;
    }
    void countsAsTrue()
    {
        QFETCH(QString, value);
        QFETCH(bool, isTrue);
        QFETCH(bool, isOne);
        const QJsonValue v = json(value.toUtf8());
        QCOMPARE(Convert::countsAsTrue(v), isTrue);
        QCOMPARE(Convert::equalsOne(v), isOne);
    }

    void toNumber_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<std::optional<double>>("number");
        QTest::newRow("number") << "72.5" << std::optional<double>(72.5);
        QTest::newRow("text") << "\"68\"" << std::optional<double>(68);
        QTest::newRow("text with blanks") << "\" 3.04 \"" << std::optional<double>(3.04);
        // Null gives 0 and true gives 1, yet empty text gives nothing, so a blank field cannot
        // turn into a reading of 0.
        QTest::newRow("null") << "null" << std::optional<double>(0);
        QTest::newRow("true") << "true" << std::optional<double>(1);
        QTest::newRow("absent") << "absent" << std::optional<double>();
        QTest::newRow("empty text") << "\"\"" << std::optional<double>();
        QTest::newRow("dashes") << "\"--\"" << std::optional<double>();
        // The whole text must be a number; leading digits are not enough.
        QTest::newRow("unit letter") << "\"72F\"" << std::optional<double>();
        QTest::newRow("text nan") << "\"nan\"" << std::optional<double>();
        QTest::newRow("text inf") << "\"inf\"" << std::optional<double>();
        QTest::newRow("object") << "{}" << std::optional<double>();
    }
    void toNumber()
    {
        QFETCH(QString, value);
        QFETCH(std::optional<double>, number);
        QCOMPARE(Convert::toNumber(json(value.toUtf8())), number);
    }

    void numberText_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 72.0 << "72";
        QTest::newRow("half") << 72.5 << "72.5";
        QTest::newRow("no trailing zeros") << 72.25 << "72.25";
        QTest::newRow("zero") << 0.0 << "0";
        // Minus zero equals zero but would print as "-0" if passed on as it is.
        QTest::newRow("minus zero") << -0.0 << "0";
        QTest::newRow("negative") << -5.0 << "-5";
        QTest::newRow("hundred") << 100.0 << "100";
        // Large numbers must not switch to the exponent form "1e+06".
        QTest::newRow("million") << 1e6 << "1000000";
        QTest::newRow("tenth") << 0.1 << "0.1";
        // The text is the shortest that reads back as the same double. This sum is not quite 0.3,
        // so it takes 17 digits, while 0.1 needs one.
        QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "";
    }
    void numberText()
    {
        QFETCH(double, number);
        QFETCH(QString, text);
        QCOMPARE(Convert::numberText(number), text);
    }

    void temperatureText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << "72" << QStringLiteral("72°");
        QTest::newRow("decimals") << "21.5" << QStringLiteral("21.5°");
        QTest::newRow("text") << "\"68\"" << QStringLiteral("68°");
        QTest::newRow("absent") << "absent" << "--";
        // Differs from toNumber, which reads null as 0 and true as 1: here both show dashes, so no
        // false 0° or 1° appears.
        QTest::newRow("null") << "null" << "--";
        QTest::newRow("empty") << "\"\"" << "--";
        QTest::newRow("dashes") << "\"--\"" << "--";
        QTest::newRow("padded text") << "\" 68 \"" << QStringLiteral("68°");
        QTest::newRow("negative") << "-4.5" << QStringLiteral("-4.5°");
        QTest::newRow("zero") << "0" << QStringLiteral("0°");
        // Text from the server that is not a finite number is no reading.
        QTest::newRow("NaN") << "\"NaN\"" << "--";
        QTest::newRow("nan") << "\"nan\"" << "--";
        QTest::newRow("Infinity") << "\"Infinity\"" << "--";
        QTest::newRow("-inf") << "\"-inf\"" << "--";
        // The text is well formed but beyond the range of a double, so it too must end as dashes.
        QTest::newRow("overflows to infinity") << "\"1e999\"" << "--";
        QTest::newRow("letters") << "\"abc\"" << "--";
        QTest::newRow("number then letters") << "\"72abc\"" << "--";
        QTest::newRow("true") << "true" << "--";
        QTest::newRow("list") << "[72]" << "--";
        QTest::newRow("object") << "{\"v\":72}" << "--";
    }
    void temperatureText()
    {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QCOMPARE(Convert::temperatureText(json(value.toUtf8())), text);
    }

    // The missing-value text is the place's own; a NaN that never went
    // through JSON is no number either.
    void numberDisplayText_data()
    {
        // The column holds QJsonValue itself, not JSON text, because JSON cannot write the NaN and
        // infinity that two rows need.
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("text");
        QTest::newRow("number") << QJsonValue(72.5) << "--" << "72.5";
        // Numeric text passes through unchanged. Reading it and printing it again would lose the
        // last zero and give 72.5.
        QTest::newRow("numeric text as it came") << QJsonValue("72.50") << "--" << "72.50";
        QTest::newRow("NaN number") << QJsonValue(std::numeric_limits<double>::quiet_NaN()) << "--" << "--";
        QTest::newRow("infinite number") << QJsonValue(std::numeric_limits<double>::infinity()) << "" << "";
        QTest::newRow("NaN text, blank place") << QJsonValue("NaN") << "" << "";
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << "n/a" << "n/a";
    }
    void numberDisplayText()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, missing);
        // QTEST fetches the "text" column and compares it with the result.
        QTEST(Convert::numberDisplayText(value, missing), "text");
    }

    void cloneIsIndependent()
    {
        QJsonArray source{QJsonObject{{"name", "Home"}, {"equipment", QJsonArray{QJsonObject{{"heat", 68}}}}}};
        QJsonArray copy = Convert::clone(source);
        // Qt's JSON classes are values, so toObject() and toArray() hand out copies. The change to
        // "heat" therefore has to be stored back from the inside out: record, list, location,
        // copy.
        QJsonObject loc = copy[0].toObject();
        QJsonArray eq = loc["equipment"].toArray();
        QJsonObject rec = eq[0].toObject();
        rec["heat"] = 70;
        eq[0] = rec;
        loc["equipment"] = eq;
        copy[0] = loc;
        // Both checks are needed: 68 shows that the source was left alone, 70 that the edit did
        // reach the copy.
        QCOMPARE(source.at(0)["equipment"][0]["heat"].toInt(), 68);
        QCOMPARE(copy.at(0)["equipment"][0]["heat"].toInt(), 70);
    }

    void weatherImage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("path");
        QTest::newRow("clear") << "clear" << "/com/norlet/images/weather/weather-clear.png";
        QTest::newRow("case kept") << "PartlyCloudy" << "/com/norlet/images/weather/weather-PartlyCloudy.png";
        // Letters, digits, dash and underscore may appear in a code. The rows below hold one other
        // character or more each, and the whole code is refused, not trimmed or repaired.
        QTest::newRow("digits, dash, underscore") << "a-1_b" << "/com/norlet/images/weather/weather-a-1_b.png";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("parent folder") << "../../secret" << "";
        QTest::newRow("slash") << "rain/x" << "";
        QTest::newRow("dot") << "rain.svg" << "";
        QTest::newRow("blank") << "rain " << "";
        QTest::newRow("query") << "rain?x=1" << "";
        QTest::newRow("non-ASCII letter") << QStringLiteral("r\u00e4in") << "";
    }
    void weatherImage()
    {
        QFETCH(QString, code);
        QFETCH(QString, path);
        QCOMPARE(Assets::getWeatherImage(code), path);
        // A refused code gives an empty URL, not a bare "qrc:" that an image would try to load.
        QCOMPARE(Assets::weatherImageUrl(code), path.isEmpty() ? QString() : QStringLiteral("qrc:") + path);
    }
};

QTEST_GUILESS_MAIN(TypesTest)
#include "tst_types.moc"
