/*
 * Turns location records into list rows and serves them to QML through a model. fromLocation
 * builds one row from one record, setItems swaps in a whole new list, and views read it back by
 * role or by get.
 */
#include "renderers/phone/LocationListItem.h"

#include "utils/types/Convert.h"

bool LocationListItem::isShared(const QJsonObject &location)
{
    // The service marks a shared location with false, and some accounts with 0.
    const auto local = location.constFind(QLatin1String("local"));
    if (local == location.constEnd())
        return false;
    return (local->isBool() && !local->toBool()) || (local->isDouble() && local->toDouble() == 0);
}

LocationListItem LocationListItem::fromLocation(const QJsonObject &location, int position)
{
    LocationListItem item;
    item.id = position;
    item.name = Convert::valueText(location.value(QLatin1String("name")));
    if (isShared(location))
        item.name2 = QStringLiteral("Owner: ") + Convert::valueText(location.value(QLatin1String("owner")));
    return item;
}

LocationListModel::LocationListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int LocationListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant LocationListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const LocationListItem &item = m_items.at(index.row());
    switch (role) {
    case IdRole:
        return item.id;
    case NameRole:
        return item.name;
    case Name2Role:
        return item.name2;
    }
    return {};
}

QHash<int, QByteArray> LocationListModel::roleNames() const
{
    return {{IdRole, "id"}, {NameRole, "name"}, {Name2Role, "name2"}};
}

void LocationListModel::setItems(const QList<LocationListItem> &items)
{
    // An equal list skips the reset, which would make views rebuild their rows.
    if (items == m_items)
        return;
    // Compared before the assignment, after which both sizes would match.
    const bool countChanges = items.size() != m_items.size();
    beginResetModel();
    m_items = items;
    endResetModel();
    if (countChanges)
        emit countChanged();
}

LocationListItem LocationListModel::get(int row) const
{
    // An out-of-range row gives a default item, recognisable by id -1.
    return row >= 0 && row < m_items.size() ? m_items.at(row) : LocationListItem{};
}
