/*
 * Presents the selected location's equipment array as a flat list and turns each change of it into
 * row signals. follow() compares the current array with m_told, the last one announced, and tells
 * only the difference. Row counts come from m_told, while records are read afresh from Locations.
 */
#include "views/logic/thermostat/ThermostatPagesModel.h"

#include "controllers/Events.h"
#include "controllers/Locations.h"
#include "utils/EventChannel.h"

#include <QList>

#include <algorithm>

namespace {
QJsonArray selectedEquipment()
{
    if (!Locations::hasLocationObject())
        return {};
    return Locations::locationObject().value(QLatin1String("equipment")).toArray();
}
} // namespace

ThermostatPagesModel::ThermostatPagesModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // The signals follow the channel's events, so a change in Locations reaches the pages only
    // once one is fired.
    connect(Locations::events(), &EventChannel::fired, this, [this](const QString &name) {
        if (name == Events::Equipment || Events::isListOrSelection(name))
            follow();
    });
    follow();
}

int ThermostatPagesModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a row has no children.
    return parent.isValid() ? 0 : int(m_told.size());
}

QVariant ThermostatPagesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_told.size() || role != RecordRole)
        return {};
    return QVariant::fromValue(record(index.row()));
}

QHash<int, QByteArray> ThermostatPagesModel::roleNames() const
{
    return {{RecordRole, "record"}};
}

QJsonObject ThermostatPagesModel::record(int row) const
{
    if (row < 0 || row >= m_told.size())
        return {};
    const QJsonArray equipment = selectedEquipment();
    // The working list may already be shorter than what was told, until follow() catches up; such
    // a row gives an empty record.
    return row < equipment.size() ? equipment.at(row).toObject() : QJsonObject{};
}

void ThermostatPagesModel::follow()
{
    const QJsonArray now = selectedEquipment();
    const int oldCount = int(m_told.size());
    const int newCount = int(now.size());
    const int common = std::min(oldCount, newCount);
    // Records the list did not touch share their data with what was told,
    // so this costs a comparison only where something changed.
    QList<int> changed;
    for (int i = 0; i < common; ++i)
        if (m_told.at(i) != now.at(i))
            changed.append(i);
    if (newCount > oldCount) {
        // Going from 3 to 5 thermostats inserts rows 3 to 4. m_told changes between begin and end
        // because rowCount() reads it.
        beginInsertRows({}, oldCount, newCount - 1);
        m_told = now;
        endInsertRows();
    } else if (newCount < oldCount) {
        // Rows go from the end: 5 to 3 removes rows 3 to 4, and shifted records count as changed.
        beginRemoveRows({}, newCount, oldCount - 1);
        m_told = now;
        endRemoveRows();
    } else {
        m_told = now;
    }
    for (int i : changed)
        emit dataChanged(index(i), index(i));
    if (oldCount != newCount)
        emit countChanged();
}
