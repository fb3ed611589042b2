#pragma once

// Accounts of many locations × thermostats as the cloud sends them, for the
// benches. Three shapes, each kept as the benches first measured it so their
// figures stay comparable from run to run:
//  - live: every field a thermostat carries, readings moved by `drift` (a
//    live account's refresh); the locations screens' sign-in and redraw;
//  - lean: the fields the locations screens show, weather icons that vary by
//    location; the memory bench;
//  - store: numbered thermostats filled into locations of a fixed size, with
//    alerts and energy figures; the store's parse and edit.
// Header-only: the benches link Qt already.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace BenchAccounts {

// The answer of a refresh (or, with a token, of a sign-in) holding `stats`.
inline QByteArray answer(const QJsonArray &stats, const QString &token = QString())
{
    QJsonObject result{{"stats", stats}};
    if (!token.isEmpty())
        result.insert("token", token);
    return QJsonDocument(QJsonObject{{"result", result}}).toJson(QJsonDocument::Compact);
}

// --- live ----------------------------------------------------------------------------------

inline QJsonObject liveThermostat(int l, int t, int drift)
{
    QJsonArray alerts;
    if (t % 7 == 0)
        alerts.append(QJsonObject{{"text", "Filter change due"}, {"date", "2027-01-01 08:15"}});
    return {{"id", l * 100 + t}, {"name", QStringLiteral("Thermostat %1").arg(t + 1)},
            {"icon", QStringList{"alder", "birch", "cedar", "dunes", "fjord", "grove", "heron"}.at(t % 7)},
            {"state", t % 6 - 1}, {"temp", 60 + (t + drift) % 20}, {"heat", 68}, {"cool", 76},
            {"heatMin", 45}, {"heatMax", 90}, {"coolMin", 50}, {"coolMax", 95}, {"tempDelta", 1}, {"tempDiff", 3},
            {"mode", t % 4}, {"modeavail", 0}, {"kind", t % 5 == 0 ? 1 : 0}, {"away", 0}, {"holiday", 0},
            {"isHoliday", 0}, {"schedule", 1}, {"fan", 0}, {"aux", 0}, {"forceUnocc", 0}, {"overrState", 0},
            {"schedulePart", 1}, {"overrTimer", 0}, {"auxavail", 1}, {"simpleMode", 0}, {"fwVer", "4.2.1"},
            {"alerts", alerts},
            {"energy", QJsonObject{{"todayc", 1}, {"todayh", 2}, {"weekc", 3}, {"weekh", 4}, {"lweekc", 5}, {"lweekh", 6}}}};
}

// `drift` moves every indoor and outdoor reading, as a live account's refresh does.
inline QJsonArray liveAccount(int locations, int thermostatsPerLocation, int drift)
{
    QJsonArray stats;
    for (int l = 0; l < locations; ++l) {
        QJsonArray equipment;
        for (int t = 0; t < thermostatsPerLocation; ++t)
            equipment.append(liveThermostat(l, t, drift));
        QJsonArray cast;
        for (int d = 0; d < 4; ++d)
            cast.append(QJsonObject{{"icon", "cloudy"}, {"name", "Mon"}, {"hi", 50 + d}, {"lo", 30 + d}});
        stats.append(QJsonObject{
            {"name", QStringLiteral("Location %1").arg(l + 1)}, {"owner", "owner@example"}, {"local", l % 5 != 0},
            {"weather", QJsonObject{{"icon", "partlycloudy"}, {"now", "Partly Cloudy"}, {"out", 40 + drift % 3},
                                    {"hi", 47}, {"lo", 33}, {"hum", "62%"}, {"cast", cast}}},
            {"equipment", equipment}});
    }
    return stats;
}

// --- lean ----------------------------------------------------------------------------------

inline QJsonObject leanThermostat(int l, int t)
{
    QJsonArray alerts;
    if (t % 7 == 0)
        alerts.append(QJsonObject{{"text", "Filter change due"}, {"date", "2027-01-01 08:15"}});
    return {{"id", l * 100 + t}, {"name", QStringLiteral("Thermostat %1").arg(t + 1)},
            {"icon", QStringList{"alder", "birch", "cedar", "dunes", "fjord", "grove", "heron"}.at(t % 7)},
            {"state", t % 6 - 1}, {"temp", 60 + t % 20}, {"heat", 68}, {"cool", 76}, {"heatMin", 45},
            {"heatMax", 90}, {"coolMin", 50}, {"coolMax", 95}, {"mode", t % 4}, {"kind", t % 5 == 0 ? 1 : 0},
            {"away", 0}, {"holiday", 0}, {"schedule", 1}, {"fan", 0}, {"fwVer", "4.2.1"}, {"alerts", alerts}};
}

inline QJsonArray leanAccount(int locations, int thermostatsPerLocation)
{
    const QStringList icons{"clear", "cloudy", "fog", "rain", "showers", "wind"};
    QJsonArray stats;
    for (int l = 0; l < locations; ++l) {
        QJsonArray equipment;
        for (int t = 0; t < thermostatsPerLocation; ++t)
            equipment.append(leanThermostat(l, t));
        QJsonArray cast;
        for (int d = 0; d < 4; ++d)
            cast.append(QJsonObject{{"icon", icons.at((l + d) % icons.size())}, {"name", "Mon"}, {"hi", 50 + d}, {"lo", 30 + d}});
        stats.append(QJsonObject{
            {"name", QStringLiteral("Location %1").arg(l + 1)}, {"owner", "owner@example"}, {"local", l % 5 != 0},
            {"weather", QJsonObject{{"icon", icons.at(l % icons.size())}, {"now", "Partly Cloudy"}, {"out", 40},
                                    {"hi", 47}, {"lo", 33}, {"hum", "62%"}, {"cast", cast}}},
            {"equipment", equipment}});
    }
    return stats;
}

// --- store ---------------------------------------------------------------------------------

inline QJsonObject storeThermostat(int id)
{
    const int heat = 64 + id % 8;
    QJsonArray alerts;
    for (int a = 0; a < id % 3; ++a)
        alerts.append(QJsonObject{{"id", id * 10 + a},
                                  {"message", QStringLiteral("Filter change due on unit %1").arg(id)},
                                  {"date", "2026-12-30 14:05"}});
    return QJsonObject{
        {"id", id},
        {"name", QStringLiteral("Thermostat %1 upstairs hall").arg(id)},
        {"icon", QStringList{"alder", "birch", "cedar", "dunes", "heron"}.at(id % 5)},
        {"state", id % 5 - 1},
        {"temp", heat + 1.5},
        {"heat", heat},
        {"cool", heat + 6},
        {"heatMin", 45},
        {"heatMax", 90},
        {"coolMin", 50},
        {"coolMax", 95},
        {"tempDelta", 1},
        {"tempDiff", 2},
        {"mode", id % 4},
        {"modeavail", id % 4},
        {"kind", id % 7 == 0 ? 1 : 0},
        {"away", id % 2},
        {"holiday", 0},
        {"isHoliday", 0},
        {"schedule", 1},
        {"schedulePart", id % 4},
        {"forceUnocc", 0},
        {"overrState", 0},
        {"overrTimer", 0},
        {"fan", id % 2},
        {"aux", 0},
        {"auxavail", id % 3 == 0},
        {"simpleMode", 0},
        {"fwVer", "v3.10.2"},
        {"alerts", alerts},
        {"energy", QJsonObject{{"todayc", 1.5}, {"todayh", 3.25}, {"weekc", 10.5},
                               {"weekh", 22.75}, {"lweekc", 9}, {"lweekh", 25.5}}},
    };
}

inline QJsonObject storeLocation(int index, int firstId, int count)
{
    QJsonArray cast;
    const char *days[] = {"Today", "Sat", "Sun", "Mon", "Tue"};
    for (int d = 0; d < 5; ++d)
        cast.append(QJsonObject{{"icon", "partlycloudy"}, {"name", days[d]}, {"hi", 40 + d}, {"lo", 28 + d}});
    QJsonArray equipment;
    for (int i = 0; i < count; ++i)
        equipment.append(storeThermostat(firstId + i));
    return QJsonObject{
        {"name", QStringLiteral("Location %1, 12 Birch Lane").arg(index)},
        {"owner", "demo.owner@norlet.example"},
        {"local", index % 4 != 3},
        {"weather", QJsonObject{{"icon", "cloudy"}, {"now", "Cloudy"}, {"out", 38}, {"hi", 41}, {"lo", 30},
                                {"hum", 72}, {"cast", cast}}},
        {"equipment", equipment},
    };
}

// `thermostats` numbered from 1000, `perLocation` to a location, the last one
// holding what is left.
inline QJsonArray storeAccount(int thermostats, int perLocation)
{
    QJsonArray stats;
    for (int first = 0, n = 0; first < thermostats; first += perLocation, ++n)
        stats.append(storeLocation(n, 1000 + first, std::min(perLocation, thermostats - first)));
    return stats;
}

} // namespace BenchAccounts
