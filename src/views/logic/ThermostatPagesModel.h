#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>

// The control screen's pages, one per thermostat of the selected location
// (role "record"). A new list updates pages in place: only pages whose
// thermostat changed are told, and a page is made only for a new position.
class ThermostatPagesModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    QML_ELEMENT
    QML_UNCREATABLE("made by the control screen")
public:
    enum Role { RecordRole = Qt::UserRole + 1 };

    explicit ThermostatPagesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setEquipment(const QJsonArray &equipment);
    Q_INVOKABLE QJsonObject record(int row) const;

signals:
    void countChanged();

private:
    QJsonArray m_records;
};
