/*
 * Keeps a JSON array as a list model and brings it to a new array by position. Rows present in
 * both arrays are compared and reported one by one, then the tail is inserted or removed. The
 * count signal comes last, when the rows are in place.
 */
#include "views/logic/ThermostatPagesModel.h"

#include <algorithm>

ThermostatPagesModel::ThermostatPagesModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ThermostatPagesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant ThermostatPagesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_records.size() || role != RecordRole)
        return {};
    return QVariant::fromValue(m_records.at(index.row()).toObject());
}

QHash<int, QByteArray> ThermostatPagesModel::roleNames() const
{
    return {{RecordRole, "record"}};
}

QJsonObject ThermostatPagesModel::record(int row) const
{
    return row >= 0 && row < m_records.size() ? m_records.at(row).toObject() : QJsonObject{};
}

void ThermostatPagesModel::setEquipment(const QJsonArray &equipment)
{
    const int oldCount = int(m_records.size());
    const int newCount = int(equipment.size());
    const int common = std::min(oldCount, newCount);
    for (int i = 0; i < common; ++i) {
        // Position is all that matches old to new: dropping the first of three different records
        // rewrites rows 0 and 1 and removes row 2.
        if (m_records.at(i) == equipment.at(i))
            continue;
        m_records[i] = equipment.at(i);
        emit dataChanged(index(i), index(i));
    }
    if (newCount > oldCount) {
        // The bounds are inclusive: growing from 2 to 5 records announces rows 2 to 4.
        beginInsertRows({}, oldCount, newCount - 1);
        for (int i = oldCount; i < newCount; ++i)
            m_records.append(equipment.at(i));
        endInsertRows();
    } else if (newCount < oldCount) {
        beginRemoveRows({}, newCount, oldCount - 1);
        while (m_records.size() > newCount)
            m_records.removeLast();
        endRemoveRows();
    }
    if (oldCount != newCount)
        emit countChanged();
}
