/*
 * Builds JSON records for thermostats and locations, nests them into account lists, and wraps a
 * list of stats as the text of a refresh answer.
 */
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Small account lists for the locations screen tests.
namespace LocationsTestData {

// `alerts` is a count: 2 gives the texts "Alert 0" and "Alert 1", and 0 gives an empty array, not
// an absent key.
inline QJsonObject thermostat(int id, const QString &name, int state = 0, double temp = 70, int alerts = 0)
{
    QJsonArray a;
    for (int i = 0; i < alerts; ++i)
        a.append(QJsonObject{{"text", QStringLiteral("Alert %1").arg(i)}});
    return {{"id", id}, {"name", name}, {"icon", "alder"}, {"state", state}, {"temp", temp}, {"alerts", a}};
}

inline QJsonObject location(const QString &name, int thermostats = 2, const QString &owner = QString(),
                            bool shared = false)
{
    QJsonArray equipment;
    // Ids start at 1 in each location, so they repeat from one location to the next.
    for (int i = 0; i < thermostats; ++i)
        equipment.append(thermostat(i + 1, QStringLiteral("%1 %2").arg(name).arg(i + 1)));
    QJsonObject o{{"name", name}, {"equipment", equipment}};
    if (!owner.isEmpty())
        o.insert("owner", owner);
    // Written only for a shared location; otherwise the key is absent.
    if (shared)
        o.insert("local", false);
    return o;
}

inline QJsonArray named(const QStringList &names)
{
    QJsonArray list;
    for (const QString &n : names)
        list.append(location(n));
    return list;
}

// A refresh answer carrying `stats`.
inline QString refreshAnswer(const QJsonArray &stats)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"result", QJsonObject{{"stats", stats}}}}).toJson(QJsonDocument::Compact));
}

} // namespace LocationsTestData
