#pragma once

#include "renderers/phone/LocationsItemData.h"

#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QQmlEngine>

// The pager's pages, one per location (role "record": the location's name,
// owner, local flag and weather). A new list updates the
// pages in place: a page is made only for a location that had none, and only
// pages whose shown values changed are told, so a refresh of the same account
// rebuilds nothing.
class LocationPagesModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    QML_ELEMENT
    QML_UNCREATABLE("made by the locations screen")
public:
    enum Role { RecordRole = Qt::UserRole + 1 };

    explicit LocationPagesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setLocations(const QJsonArray &locations);
    Q_INVOKABLE QJsonObject record(int row) const;

    // Pages made and pages told of a new record since the model was made.
    int pagesBuilt() const { return m_built; }
    int pagesUpdated() const { return m_updated; }

signals:
    void countChanged();

private:
    QList<QJsonObject> m_records; // whole locations; see setLocations
    int m_built = 0;
    int m_updated = 0;
};

// The rows of the selected location's thermostats, in the service's order.
class EquipmentListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    QML_ELEMENT
    QML_UNCREATABLE("made by the locations screen")
public:
    enum Role { NameRole = Qt::UserRole + 1, IconSourceRole, MessageRole, TemperatureRole, AlertCountRole };

    explicit EquipmentListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setEquipment(const QJsonArray &equipment);
    const QList<LocationsItemData> &rows() const { return m_rows; }

    int rowsBuilt() const { return m_built; }
    int rowsUpdated() const { return m_updated; }

signals:
    void countChanged();

private:
    QList<LocationsItemData> m_rows;
    int m_built = 0;
    int m_updated = 0;
};
