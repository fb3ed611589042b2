#pragma once

// Accounts, answers and an event log shared by the Locations tests.

#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QStringList>

namespace LocationsFixture {

// Records every event of Locations::events() by name.
struct EventLog : QObject
{
    QStringList names;
    void attach();
    int count(const QString &name) const { return int(names.count(name)); }
};

QJsonObject obj(const char *json);

// One thermostat with the limits the edge cases assume: heat mode, heat 70,
// cool 75, tempDelta 1, tempDiff 2, heat 45-80, cool 60-90, no alerts.
QJsonObject thermostat(int id, const QJsonObject &overrides = {});

// "2,0,-": three locations with two thermostats, none, and no equipment
// field; an empty text is an empty account.
QJsonArray account(const QString &counts);

// Stores one location with one thermostat made of the defaults and overrides.
void selectOne(const QJsonObject &overrides);

// Compares the given fields of the selected thermostat (numbers by value).
void expectFields(const QJsonObject &expect);

double heatOf(const QJsonArray &list, int location, int equipment);
void setAlerts(QJsonArray &list, int location, int equipment, int count);

QString refreshAnswer(const QJsonArray &stats);
QString sensorsAnswer(int count);

// "forceUnoccupied" -> "forceunocc", "overrideTime" -> "overridetime".
QString eventPrefix(const QString &operation);

} // namespace LocationsFixture
