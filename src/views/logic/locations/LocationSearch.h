#pragma once

#include "renderers/phone/LocationListItem.h"

#include <QJsonArray>
#include <QList>
#include <QString>

// Finding a location by the start of its name or of its owner's name.
class LocationSearch
{
public:
    LocationSearch() = delete;

    // In the order of the list; letter case is ignored, blanks in the query
    // are not (a leading blank matches only a leading blank), and an empty
    // query lists every location.
    static QList<LocationListItem> search(const QJsonArray &locations, const QString &query);
    static bool matches(const QJsonObject &location, const QString &lowerQuery);
};
