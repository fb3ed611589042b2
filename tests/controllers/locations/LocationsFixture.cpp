/*
 * Builds location lists, answer texts and an event log for the Locations tests. A test stores a
 * list with Locations::setLocations or passes an answer text on, lets the log record the names of
 * the fired events, and compares fields of the selected thermostat afterwards.
 */
#include "LocationsFixture.h"

#include "controllers/Locations.h"
#include "utils/EventChannel.h"

#include <QJsonDocument>
#include <QTest>

namespace LocationsFixture {

void EventLog::attach()
{
    names.clear();
    // A call adds a connection and removes none: if an earlier one were still in place, an event
    // would be listed twice. The log is the context object, so the connection ends with it.
    QObject::connect(Locations::events(), &EventChannel::fired, this,
                     [this](const QString &name, QObject *) { names.append(name); });
}

QJsonObject obj(const char *json)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // Aborts the whole run, since an empty object from a typing error would otherwise pass for a
    // record without overrides.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("fixture JSON is broken: %s", json);
    return doc.object();
}

QJsonObject thermostat(int id, const QJsonObject &overrides)
{
    QJsonObject r{{"id", id},        {"name", QStringLiteral("Thermostat %1").arg(id)},
                  {"icon", "alder"}, {"state", 1},
                  {"temp", 69},      {"heat", 70},
                  {"cool", 75},      {"mode", 1},
                  {"modeavail", 0},  {"kind", 0},
                  {"tempDelta", 1},  {"tempDiff", 2},
                  {"heatMin", 45},   {"heatMax", 80},
                  {"coolMin", 60},   {"coolMax", 90},
                  {"schedule", 0},   {"fan", 0},
                  {"alerts", QJsonArray()}};
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

QJsonArray account(const QString &counts)
{
    QJsonArray list;
    if (counts.isEmpty())
        return list;
    int id = 100;
    int n = 0;
    for (const QString &c : counts.split(QLatin1Char(','))) {
        QJsonObject loc{{"name", QStringLiteral("Location %1").arg(++n)}, {"local", true}};
        // "-" leaves the field out, while "0" writes an empty list. Ids run on across locations:
        // "1,2" gives 101, then 102 and 103.
        if (c != QLatin1String("-")) {
            QJsonArray eq;
            for (int i = 0; i < c.toInt(); ++i)
                eq.append(thermostat(++id));
            loc.insert("equipment", eq);
        }
        list.append(loc);
    }
    return list;
}

void selectOne(const QJsonObject &overrides)
{
    Locations::setLocations(QJsonArray{QJsonObject{{"name", "Home"}, {"equipment", QJsonArray{thermostat(1, overrides)}}}});
}

void expectFields(const QJsonObject &expect)
{
    const QJsonObject got = Locations::equipmentObject();
    for (auto it = expect.begin(); it != expect.end(); ++it) {
        const QJsonValue g = got.value(it.key());
        // A failed QCOMPARE leaves just this helper; the calling test goes on. A number against a
        // text falls to the plain comparison and fails, so 71 does not match "71".
        if (g.isDouble() && it.value().isDouble())
            QCOMPARE(g.toDouble(), it.value().toDouble());
        else
            QCOMPARE(g, it.value());
    }
}

double heatOf(const QJsonArray &list, int location, int equipment)
{
    // A missing or textual heat reads as 0.
    return list.at(location)["equipment"][equipment]["heat"].toDouble();
}

void setAlerts(QJsonArray &list, int location, int equipment, int count)
{
    QJsonObject loc = list[location].toObject();
    QJsonArray eq = loc["equipment"].toArray();
    QJsonObject rec = eq[equipment].toObject();
    QJsonArray alerts;
    for (int i = 0; i < count; ++i)
        alerts.append(QJsonObject{{"message", QStringLiteral("Alert %1").arg(i + 1)}});
    // toObject() and toArray() return copies, so the change is written back level by level, from
    // the record out to the list.
    rec["alerts"] = alerts;
    eq[equipment] = rec;
    loc["equipment"] = eq;
    list[location] = loc;
}

QString refreshAnswer(const QJsonArray &stats)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"result", QJsonObject{{"stats", stats}}}}).toJson(QJsonDocument::Compact));
}

QString sensorsAnswer(int count)
{
    QJsonArray sensors;
    for (int i = 0; i < count; ++i)
        sensors.append(QJsonObject{{"name", QStringLiteral("Sensor %1").arg(i + 1)}, {"current", "70F"},
                                   {"hi", "72F"}, {"lo", "65F"}});
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"result", true}, {"sensors", sensors}}).toJson(QJsonDocument::Compact));
}

QString eventPrefix(const QString &operation)
{
    if (operation == QLatin1String("forceUnoccupied"))
        return QStringLiteral("forceunocc");
    if (operation == QLatin1String("overrideTime"))
        return QStringLiteral("overridetime");
    return operation;
}

} // namespace LocationsFixture
