#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QQmlEngine>
#include <QString>

// One row of a list of locations (search results, location switcher): the
// location's position in the list, its name and, for a location another
// account shares, "Owner: " and the owner's name.
struct LocationListItem
{
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString name2 MEMBER name2)
    QML_VALUE_TYPE(locationListItem)
public:
    int id = -1;
    QString name;
    QString name2; // empty: one-line row

    // A location is shared when its record says `local` is false.
    static bool isShared(const QJsonObject &location);
    static LocationListItem fromLocation(const QJsonObject &location, int position);

    friend bool operator==(const LocationListItem &, const LocationListItem &) = default;
};

// The rows of a location list, for QML (roles id, name, name2).
class LocationListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    QML_ELEMENT
    QML_UNCREATABLE("made by the screens")
public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole, Name2Role };

    explicit LocationListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<LocationListItem> &items() const { return m_items; }
    void setItems(const QList<LocationListItem> &items);
    Q_INVOKABLE LocationListItem get(int row) const;

signals:
    void countChanged();

private:
    QList<LocationListItem> m_items;
};
