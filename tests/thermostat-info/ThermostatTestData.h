#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Accounts for the information and configuration screen tests.
namespace ThermostatTestData {

// A JSON object from a compact literal such as {"fan":1}.
inline QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

inline QJsonObject thermostat(int id, QJsonObject fields = {})
{
    fields.insert("id", id);
    if (!fields.contains("name"))
        fields.insert("name", QStringLiteral("Thermostat %1").arg(id));
    if (!fields.contains("state"))
        fields.insert("state", 0);
    return fields;
}

// One location holding the given thermostats.
inline QJsonArray account(const QJsonArray &equipment, const QJsonObject &weather = {})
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
