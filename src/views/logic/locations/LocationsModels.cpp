#include "views/logic/locations/LocationsModels.h"

#include "services/AnswerWorker.h"

#include <algorithm>
#include <functional>

namespace {

// Keeps the rows that exist, tells only the changed ones, and adds or drops
// rows at the end; `same` and `assign` compare and store one row.
template <typename Same, typename Assign>
void mergeRows(QAbstractListModel *model, int oldCount, int newCount, Same same, Assign assign,
               int *built, int *updated, const std::function<void(int, int)> &insert,
               const std::function<void(int, int)> &remove)
{
    const int common = std::min(oldCount, newCount);
    int firstChanged = -1;
    int lastChanged = -1;
    for (int i = 0; i < common; ++i) {
        if (same(i))
            continue;
        assign(i);
        ++*updated;
        if (firstChanged < 0)
            firstChanged = i;
        lastChanged = i;
    }
    if (firstChanged >= 0)
        emit model->dataChanged(model->index(firstChanged), model->index(lastChanged));
    if (newCount > oldCount) {
        insert(oldCount, newCount);
        *built += newCount - oldCount;
    } else if (newCount < oldCount) {
        remove(newCount, oldCount);
    }
}

} // namespace

// ---- LocationPagesModel

namespace {
// What a page reads of its location. The thermostats stay out, so a refresh
// that only moves their readings leaves the pages alone, and a page is not
// handed a copy of every thermostat it never shows.
constexpr QLatin1String LocationKeys[] = {QLatin1String("name"), QLatin1String("local"), QLatin1String("owner")};
constexpr QLatin1String WeatherKey("weather");
constexpr QLatin1String PageKeys[] = {LocationKeys[0], LocationKeys[1], LocationKeys[2], WeatherKey};

QJsonObject pageRecord(const QJsonObject &location)
{
    QJsonObject page;
    for (const QLatin1String key : PageKeys) {
        const auto it = location.constFind(key);
        if (it != location.constEnd())
            page.insert(it.key(), it.value());
    }
    return page;
}

// What a page shows of the weather, the outdoor reading (the one a refresh
// most often moves) first. Of the forecast a page shows days 1 to 3; today's
// high and low come from the weather itself, so the list's first day is
// never compared.
constexpr QLatin1String WeatherKeys[] = {QLatin1String("out"), QLatin1String("icon"), QLatin1String("now"),
                                         QLatin1String("hi"),  QLatin1String("lo"),   QLatin1String("hum")};
constexpr QLatin1String DayKeys[] = {QLatin1String("icon"), QLatin1String("name"), QLatin1String("hi"),
                                     QLatin1String("lo")};
template <typename Keys>
bool sameKeys(const QJsonObject &a, const QJsonObject &b, const Keys &keys)
{
    for (const QLatin1String key : keys)
        if (a.value(key) != b.value(key))
            return false;
    return true;
}

QJsonObject forecastDay(const QJsonArray &cast, int day)
{
    return day < cast.size() ? cast.at(day).toObject() : QJsonObject{};
}

// Compares only what the page reads, field by field: a whole-object compare
// walks every forecast day of every location at each refresh.
bool sameWeather(const QJsonValue &a, const QJsonValue &b)
{
    if (!a.isObject() || !b.isObject())
        return a == b;
    const QJsonObject wa = a.toObject();
    const QJsonObject wb = b.toObject();
    if (!sameKeys(wa, wb, WeatherKeys))
        return false;
    const QJsonValue castA = wa.value(QLatin1String("cast"));
    const QJsonValue castB = wb.value(QLatin1String("cast"));
    if (!castA.isArray() || !castB.isArray())
        return castA == castB;
    const QJsonArray daysA = castA.toArray();
    const QJsonArray daysB = castB.toArray();
    for (int day = 1; day <= 3; ++day)
        if (!sameKeys(forecastDay(daysA, day), forecastDay(daysB, day), DayKeys))
            return false;
    return true;
}

bool samePage(const QJsonObject &a, const QJsonObject &b)
{
    return sameWeather(a.value(WeatherKey), b.value(WeatherKey))
        && sameKeys(a, b, LocationKeys);
}
} // namespace

LocationPagesModel::LocationPagesModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int LocationPagesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant LocationPagesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_records.size() || role != RecordRole)
        return {};
    return QVariant::fromValue(pageRecord(m_records.at(index.row())));
}

QHash<int, QByteArray> LocationPagesModel::roleNames() const
{
    return {{RecordRole, "record"}};
}

QJsonObject LocationPagesModel::record(int row) const
{
    return row >= 0 && row < m_records.size() ? pageRecord(m_records.at(row)) : QJsonObject{};
}

// The locations are kept whole (sharing the list's data, not copying it) and
// a page's record is cut from its location only when a page asks: a large
// account stores in a pass of comparisons, whatever number of pages exist.
// The locations let go may be the last hold on the previous list, so they are
// freed on the worker with it.
void LocationPagesModel::setLocations(const QJsonArray &full)
{
    QList<QJsonObject> locations;
    locations.reserve(full.size());
    for (const QJsonValue &location : full)
        locations.append(location.toObject());
    QJsonArray released;
    auto replace = [&](int i) {
        released.append(m_records.at(i));
        m_records[i] = locations.at(i);
    };
    const int oldCount = int(m_records.size());
    const int newCount = int(locations.size());
    mergeRows(
        this, oldCount, newCount,
        [&](int i) {
            if (!samePage(m_records.at(i), locations.at(i)))
                return false;
            replace(i); // unchanged for its page, but the old list must not be held
            return true;
        },
        replace, &m_built, &m_updated,
        [&](int from, int to) {
            beginInsertRows({}, from, to - 1);
            m_records.append(locations.mid(from, to - from));
            endInsertRows();
        },
        [&](int from, int to) {
            beginRemoveRows({}, from, to - 1);
            for (int i = from; i < m_records.size(); ++i)
                released.append(m_records.at(i));
            m_records.resize(from);
            endRemoveRows();
        });
    if (oldCount != newCount)
        emit countChanged();
    AnswerWorker::discard(QJsonValue(std::move(released)));
}

// ---- EquipmentListModel

EquipmentListModel::EquipmentListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int EquipmentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant EquipmentListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const LocationsItemData &row = m_rows.at(index.row());
    switch (role) {
    case NameRole:
        return row.name;
    case IconSourceRole:
        return row.iconSource;
    case MessageRole:
        return row.message;
    case TemperatureRole:
        return row.temperature;
    case AlertCountRole:
        return row.alertCount;
    }
    return {};
}

QHash<int, QByteArray> EquipmentListModel::roleNames() const
{
    return {{NameRole, "name"},
            {IconSourceRole, "iconSource"},
            {MessageRole, "message"},
            {TemperatureRole, "temperature"},
            {AlertCountRole, "alertCount"}};
}

void EquipmentListModel::setEquipment(const QJsonArray &equipment)
{
    QList<LocationsItemData> rows;
    rows.reserve(equipment.size());
    for (const QJsonValue &e : equipment)
        rows.append(LocationsItemData::from(e.toObject()));

    const int oldCount = int(m_rows.size());
    const int newCount = int(rows.size());
    mergeRows(
        this, oldCount, newCount, [&](int i) { return m_rows.at(i) == rows.at(i); },
        [&](int i) { m_rows[i] = rows.at(i); }, &m_built, &m_updated,
        [&](int from, int to) {
            beginInsertRows({}, from, to - 1);
            for (int i = from; i < to; ++i)
                m_rows.append(rows.at(i));
            endInsertRows();
        },
        [&](int from, int to) {
            beginRemoveRows({}, from, to - 1);
            m_rows.resize(from);
            endRemoveRows();
        });
    if (oldCount != newCount)
        emit countChanged();
}
