/*
 * Filters location objects by a case-insensitive prefix of their name or owner and turns the hits
 * into list items.
 */
#include "views/logic/LocationSearch.h"

bool LocationSearch::matches(const QJsonObject &location, const QString &lowerQuery)
{
    if (lowerQuery.isEmpty())
        return true;
    const QJsonValue name = location.value(QLatin1String("name"));
    if (name.isString() && name.toString().toLower().startsWith(lowerQuery))
        return true;
    const QJsonValue owner = location.value(QLatin1String("owner"));
    return owner.isString() && !owner.toString().isEmpty()
        && owner.toString().toLower().startsWith(lowerQuery);
}

QList<LocationListItem> LocationSearch::search(const QJsonArray &locations, const QString &query)
{
    const QString q = query.toLower();
    QList<LocationListItem> items;
    for (int p = 0; p < locations.size(); ++p) {
        const QJsonObject location = locations.at(p).toObject();
        // The item is given p, the position in the unfiltered array: a hit at position 5 gets 5
        // even when it is the first result.
        if (matches(location, q))
            items.append(LocationListItem::fromLocation(location, p));
    }
    return items;
}
