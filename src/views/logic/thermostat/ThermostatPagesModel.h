#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>

// The control screen's pages, one per thermostat of the selected location
// (role "record"). A row's record is read from the working list of Locations
// each time it is asked for, so a page made at any moment (again, after it
// left the pager's reach) shows its thermostat as it is now, whatever changed
// it meanwhile: a step, a send's acceptance, a discard, an immediate send, a
// store. The model follows the list on the channel of Locations whether or
// not its screen is on display: only pages whose thermostat changed are
// told, and a page is made only for a new position.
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

    Q_INVOKABLE QJsonObject record(int row) const;
    // Catches up with the selected location's thermostats; every event of
    // the channel that may change them runs it.
    void follow();

signals:
    void countChanged();

private:
    // What the pages were last told, only to find the rows that changed;
    // never handed to a page.
    QJsonArray m_told;
};
