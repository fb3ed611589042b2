/*
 * Filters a location list by prefix: search lowercases the query once and asks matches about each
 * location.
 */
#include "views/logic/locations/LocationSearch.h"

#include "utils/types/Convert.h"

// The query must already be lowercase, since only the location's side is converted here.
bool LocationSearch::matches(const QJsonObject &location, const QString &lowerQuery)
{
    if (lowerQuery.isEmpty())
        return true;
    // Read as the page and the title show them, so what is shown is what is found.
    const QString name = Convert::valueText(location.value(QLatin1String("name")));
    if (name.toLower().startsWith(lowerQuery))
        return true;
    const QString owner = Convert::valueText(location.value(QLatin1String("owner")));
    return !owner.isEmpty() && owner.toLower().startsWith(lowerQuery);
}

QList<LocationListItem> LocationSearch::search(const QJsonArray &locations, const QString &query)
{
    const QString q = query.toLower();
    QList<LocationListItem> items;
    for (int p = 0; p < locations.size(); ++p) {
        const QJsonObject location = locations.at(p).toObject();
        // p is the position in the full list, not among the results: if only the third location
        // matches, its item is made with 2.
        if (matches(location, q))
            items.append(LocationListItem::fromLocation(location, p));
    }
    return items;
}
