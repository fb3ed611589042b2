/*
 * Checks how an equipment record's line code and state number turn into a picture name, and that
 * name into a qrc path. ConvertToClass yields names such as alder_idle, and pictureSource accepts
 * either a record or such a name. Input without a picture gives an empty string, not a fallback
 * picture. Rows come from the _data functions, with JSON text parsed by record() where the exact
 * value type matters.
 */
#include "utils/types/EquipmentIcon.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

class TestEquipmentIcon : public QObject
{
    Q_OBJECT

private:
    // Text that fails to parse becomes an empty object here, which looks the same as the {} row,
    // so the literals must be valid JSON.
    static QJsonObject record(const char *json)
    {
        return QJsonDocument::fromJson(json).object();
    }

private slots:
    void everyLineAndState_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("expected");
        // code is what the record holds, set is the picture family it uses. dunes2 borrows the
        // dunes pictures, so dunes2/1 expects dunes_heating.
        const struct { const char *code, *set; } lines[] = {
            {"alder", "alder"}, {"birch", "birch"}, {"cedar", "cedar"}, {"dunes", "dunes"},
            {"heron", "heron"}, {"fjord", "fjord"}, {"grove", "grove"}, {"dunes2", "dunes"},
        };
        // -1 and 4 both mean the error picture; these six values are the whole accepted range.
        const struct { int state; const char *word; } states[] = {
            {-1, "error"}, {0, "idle"}, {1, "heating"}, {2, "cooling"}, {3, "lockout"}, {4, "error"},
        };
        for (const auto &l : lines)
            for (const auto &s : states)
                QTest::addRow("%s/%d", l.code, s.state)
                    << QString::fromLatin1(l.code) << s.state
                    << QStringLiteral("%1_%2").arg(QLatin1String(l.set), QLatin1String(s.word));
    }
    void everyLineAndState()
    {
        QFETCH(QString, icon);
        QFETCH(int, state);
        QFETCH(QString, expected);
        // The name key is an extra field that must not affect the result.
        const QJsonObject equipment{{"icon", icon}, {"state", state}, {"name", "Hall"}};
        QCOMPARE(EquipmentIcon::ConvertToClass(equipment), expected);
        QCOMPARE(EquipmentIcon::pictureSource(equipment),
                 "qrc:/com/norlet/images/equipment/" + expected + ".svg");
    }

    // Records as the cloud may send them that have no picture.
    void noPicture_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("unknown line") << QByteArray(R"({"icon":"maple","state":1})");
        QTest::newRow("capitalised line") << QByteArray(R"({"icon":"Alder","state":1})");
        QTest::newRow("upper-case line") << QByteArray(R"({"icon":"DUNES2","state":1})");
        QTest::newRow("line with blank") << QByteArray(R"({"icon":"birch ","state":1})");
        QTest::newRow("line prefix") << QByteArray(R"({"icon":"dune","state":1})");
        QTest::newRow("empty line") << QByteArray(R"({"icon":"","state":1})");
        QTest::newRow("missing line") << QByteArray(R"({"state":1})");
        QTest::newRow("null line") << QByteArray(R"({"icon":null,"state":1})");
        QTest::newRow("numeric line") << QByteArray(R"({"icon":5,"state":1})");
        // QJsonValue::toInt() would turn a missing, null or text state into 0 by default, which is
        // idle, so the type has to be checked before the number.
        QTest::newRow("missing state") << QByteArray(R"({"icon":"alder"})");
        QTest::newRow("null state") << QByteArray(R"({"icon":"alder","state":null})");
        QTest::newRow("state 5") << QByteArray(R"({"icon":"alder","state":5})");
        QTest::newRow("state -2") << QByteArray(R"({"icon":"alder","state":-2})");
        // Cutting off the fraction would make 1.5 heating and -0.5 idle; a state must be a whole
        // number.
        QTest::newRow("state 1.5") << QByteArray(R"({"icon":"alder","state":1.5})");
        QTest::newRow("state -0.5") << QByteArray(R"({"icon":"alder","state":-0.5})");
        QTest::newRow("state as text") << QByteArray(R"({"icon":"alder","state":"1"})");
        QTest::newRow("state as word") << QByteArray(R"({"icon":"alder","state":"heating"})");
        QTest::newRow("state true") << QByteArray(R"({"icon":"alder","state":true})");
        QTest::newRow("state false") << QByteArray(R"({"icon":"alder","state":false})");
        QTest::newRow("state list") << QByteArray(R"({"icon":"alder","state":[1]})");
        QTest::newRow("empty record") << QByteArray("{}");
    }
    void noPicture()
    {
        QFETCH(QByteArray, json);
        const QJsonObject equipment = record(json);
        // QCOMPARE treats a null and an empty QString as equal, so either passes.
        QCOMPARE(EquipmentIcon::ConvertToClass(equipment), QString());
        QCOMPARE(EquipmentIcon::pictureSource(equipment), QString());
    }

    void aFractionalStateThatIsWholeCounts()
    {
        // JSON has one number type, so 2.0 is the same state as 2: cooling.
        QCOMPARE(EquipmentIcon::ConvertToClass(record(R"({"icon":"heron","state":2.0})")),
                 QStringLiteral("heron_cooling"));
    }

    void missingRecord_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("null") << QJsonValue(QJsonValue::Null);
        QTest::newRow("undefined") << QJsonValue(QJsonValue::Undefined);
        // A valid picture name is still not a record, and the list below is not unwrapped to the
        // record inside it.
        QTest::newRow("text") << QJsonValue("alder_idle");
        QTest::newRow("number") << QJsonValue(1);
        QTest::newRow("list") << QJsonValue(QJsonArray{QJsonObject{{"icon", "alder"}, {"state", 0}}});
    }
    void missingRecord()
    {
        QFETCH(QJsonValue, value);
        QCOMPARE(EquipmentIcon::ConvertToClass(value), QString());
    }

    void recordAsValue()
    {
        // Goes in as a QJsonValue rather than a QJsonObject, and has to give the same answer.
        const QJsonValue value(QJsonObject{{"icon", "grove"}, {"state", 3}});
        QCOMPARE(EquipmentIcon::ConvertToClass(value), QStringLiteral("grove_lockout"));
    }

    // Only names that the table produces become paths.
    void pictureSourceRejectsOtherNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        // dunes2 is a record code, not a picture set: its idle record maps to dunes_idle, so the
        // table yields no dunes2 name.
        QTest::newRow("line without pictures") << QStringLiteral("dunes2_idle");
        QTest::newRow("unknown word") << QStringLiteral("alder_offline");
        QTest::newRow("no word") << QStringLiteral("alder");
        QTest::newRow("trailing separator") << QStringLiteral("alder_");
        QTest::newRow("leading separator") << QStringLiteral("_idle");
        QTest::newRow("path") << QStringLiteral("../alder_idle");
        QTest::newRow("extra part") << QStringLiteral("alder_idle_x");
        QTest::newRow("other case") << QStringLiteral("Alder_Idle");
    }
    void pictureSourceRejectsOtherNames()
    {
        QFETCH(QString, name);
        QCOMPARE(EquipmentIcon::pictureSource(name), QString());
    }
};

QTEST_GUILESS_MAIN(TestEquipmentIcon)
#include "tst_equipmenticon.moc"
