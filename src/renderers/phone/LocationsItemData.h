#pragma once

#include <QJsonObject>
#include <QString>

// What a thermostat row shows, read from one equipment record: picture, name,
// state line with the alert count, indoor temperature and the badge's count.
struct LocationsItemData
{
    QString name;
    QString iconSource;  // empty: no picture for this model line and state
    QString message;     // the state line
    QString temperature; // empty: nothing shown
    int alertCount = 0;  // the badge shows only above 0

    static LocationsItemData from(const QJsonObject &equipment);

    // "Equipment Heating", then ". 2 Alerts." / ". 1 Alert." when there are alerts.
    static QString messageFunc(const QJsonObject &equipment);
    // The reading with "°" for a thermostat that reports (state 0 or more, a
    // null state counting as 0); nothing for an offline one, a reading of
    // exactly 0 or no reading at all.
    static QString temperatureText(const QJsonObject &equipment);
    static int alertCountOf(const QJsonObject &equipment);

    friend bool operator==(const LocationsItemData &, const LocationsItemData &) = default;
};
