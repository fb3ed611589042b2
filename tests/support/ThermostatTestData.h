#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Thermostat records and small accounts for the thermostat screen tests:
// full records for the control screens, bare ones (the fields a test names)
// for the information and configuration screens.
namespace ThermostatTestData {

// A JSON object from a compact literal such as {"fan":1}.
inline QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// An online residential thermostat in heat mode with room to step both ways.
inline QJsonObject thermostat(int id, const QString &name = QString())
{
    return {{"id", id},
            {"name", name.isEmpty() ? QStringLiteral("Hall %1").arg(id) : name},
            {"icon", "alder"},
            {"state", 0},
            {"temp", 70},
            {"heat", 68},
            {"cool", 76},
            {"heatMin", 40},
            {"heatMax", 90},
            {"coolMin", 50},
            {"coolMax", 99},
            {"tempDelta", 1},
            {"tempDiff", 3},
            {"mode", 1},
            {"modeavail", 0},
            {"kind", 0},
            {"away", 0},
            {"schedule", 0},
            {"isHoliday", 0},
            {"alerts", QJsonArray()}};
}

inline QJsonObject with(QJsonObject o, const QJsonObject &changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

inline QJsonObject location(const QString &name, const QJsonArray &equipment, bool shared = false,
                            const QString &owner = QString())
{
    QJsonObject o{{"name", name},
                  {"equipment", equipment},
                  {"weather",
                   QJsonObject{{"icon", "clear"},
                               {"now", "Sunny"},
                               {"out", 61},
                               {"hi", 66},
                               {"lo", 48},
                               {"hum", 40},
                               {"cast", QJsonArray{QJsonObject{{"icon", "clear"}, {"name", "Fri"}, {"hi", 66}, {"lo", 48}},
                                                   QJsonObject{{"icon", "rain"}, {"name", "Sat"}, {"hi", 60}, {"lo", 45}},
                                                   QJsonObject{{"icon", "cloudy"}, {"name", "Sun"}, {"hi", 58}, {"lo", 44}},
                                                   QJsonObject{{"icon", "snow"}, {"name", "Mon"}, {"hi", 40}, {"lo", 30}}}}}}};
    if (shared)
        o.insert("local", false);
    if (!owner.isEmpty())
        o.insert("owner", owner);
    return o;
}

// Two locations: Home with three thermostats, Cabin with one.
inline QJsonArray account()
{
    return {location("Home", {thermostat(1), thermostat(2), thermostat(3)}),
            location("Cabin", {thermostat(7, "Cabin Main")}, true, "Ann")};
}

inline QString refreshAnswer(const QJsonArray &stats)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"result", QJsonObject{{"stats", stats}}}}).toJson(QJsonDocument::Compact));
}

// A thermostat holding only its id, a name, its state and the given fields.
inline QJsonObject bareThermostat(int id, QJsonObject fields = {})
{
    fields.insert("id", id);
    if (!fields.contains("name"))
        fields.insert("name", QStringLiteral("Thermostat %1").arg(id));
    if (!fields.contains("state"))
        fields.insert("state", 0);
    return fields;
}

// One location, Home, holding the given thermostats.
inline QJsonArray home(const QJsonArray &equipment, const QJsonObject &weather = {})
{
    QJsonObject location{{"name", "Home"}, {"equipment", equipment}};
    if (!weather.isEmpty())
        location.insert("weather", weather);
    return QJsonArray{location};
}

inline QJsonObject selectedIn(const QJsonArray &list, int equipment)
{
    return list.at(0).toObject().value("equipment").toArray().at(equipment).toObject();
}

} // namespace ThermostatTestData
