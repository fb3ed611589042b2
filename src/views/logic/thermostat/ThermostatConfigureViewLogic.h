#pragma once

#include "views/logic/common/ScreenLogic.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The configuration screen of both families: home/away (or holidays for a
// commercial thermostat), schedule, fan and the auxiliary setting, each in a
// choice dialog preset from the selected thermostat and sent only when the
// choice changed. Index 0 of every bar stands for the value 1.
//
// The tiles follow the thermostat selected now: they are evaluated again on
// every list and selection change while the screen shows, so a dialog never
// offers the choices or the operation of a thermostat selected before. A
// confirmed value is written to the thermostat it was sent for, found by id,
// in the working list and the baseline, so an unrelated cancel elsewhere does
// not bring the old value back.
class ThermostatConfigureViewLogic : public ScreenLogic
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool auxVisible READ auxVisible NOTIFY tilesChanged)
    Q_PROPERTY(QString vacationLabel READ vacationLabel NOTIFY tilesChanged)
    Q_PROPERTY(QString vacationDescription READ vacationDescription NOTIFY tilesChanged)
    Q_PROPERTY(QStringList vacationChoices READ vacationChoices NOTIFY tilesChanged)
    Q_PROPERTY(bool vacationEnabled READ vacationEnabled NOTIFY tilesChanged)
    Q_PROPERTY(bool scheduleEnabled READ scheduleEnabled NOTIFY tilesChanged)
    Q_PROPERTY(bool fanEnabled READ fanEnabled NOTIFY tilesChanged)
    Q_PROPERTY(qreal vacationOpacity READ vacationOpacity NOTIFY tilesChanged)
    Q_PROPERTY(qreal scheduleOpacity READ scheduleOpacity NOTIFY tilesChanged)
    Q_PROPERTY(qreal fanOpacity READ fanOpacity NOTIFY tilesChanged)
    Q_PROPERTY(bool dialogOpen READ dialogOpen NOTIFY dialogChanged)
    // "vacation", "schedule", "fan" or "aux" while open.
    Q_PROPERTY(QString dialog READ dialog NOTIFY dialogChanged)
    Q_PROPERTY(QString dialogTitle READ dialogTitle NOTIFY dialogChanged)
    Q_PROPERTY(bool barEnabled READ barEnabled NOTIFY dialogChanged)
    Q_PROPERTY(int barIndex READ barIndex WRITE setBarIndex NOTIFY barIndexChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool failureOpen READ failureOpen NOTIFY failureChanged)
    Q_PROPERTY(bool small READ small NOTIFY smallChanged)
    Q_PROPERTY(QString failureMessage READ failureText CONSTANT)
public:
    struct Tiles
    {
        bool auxVisible = false;
        bool commercial = false;
        bool vacationEnabled = true;
        bool scheduleEnabled = true;
        bool fanEnabled = true;
    };
    static Tiles evaluate(const QJsonObject &thermostat);
    // The firmware that knows the away operation: from its third character a
    // decimal of at least 3.04.
    static bool firmwareHasAway(const QJsonValue &fwVer);
    static int presetIndex(const QJsonValue &field);
    static QString failureText();

    explicit ThermostatConfigureViewLogic(QObject *parent = nullptr);

    bool auxVisible() const { return m_tiles.auxVisible; }
    QString vacationLabel() const;
    QString vacationDescription() const;
    QStringList vacationChoices() const;
    bool vacationEnabled() const { return m_tiles.vacationEnabled; }
    bool scheduleEnabled() const { return m_tiles.scheduleEnabled; }
    bool fanEnabled() const { return m_tiles.fanEnabled; }
    qreal vacationOpacity() const { return m_tiles.vacationEnabled ? 1 : 0.5; }
    qreal scheduleOpacity() const { return m_tiles.scheduleEnabled ? 1 : 0.5; }
    qreal fanOpacity() const { return m_tiles.fanEnabled ? 1 : 0.5; }

    bool dialogOpen() const { return !m_dialog.isEmpty(); }
    QString dialog() const { return m_dialog; }
    QString dialogTitle() const { return m_dialogTitle; }
    bool barEnabled() const { return m_barEnabled; }
    int barIndex() const { return m_barIndex; }
    void setBarIndex(int index);
    bool loading() const { return m_loading; }
    bool failureOpen() const { return m_failureOpen; }
    bool small() const { return m_small; }

    // A tile tap: "vacation", "schedule", "fan" or "aux".
    Q_INVOKABLE void openDialog(const QString &which);
    Q_INVOKABLE void onActionAccept();
    Q_INVOKABLE void onActionClose();
    Q_INVOKABLE void onAlertAccept();
    Q_INVOKABLE void chooseArrangement(qreal height);

    // Test seam: replaces the operations of Locations ("vacation", "holiday",
    // "schedule", "fan" with the value sent).
    void setSenderForTest(std::function<void(const QString &op, int value)> fn) { m_sender = std::move(fn); }

signals:
    void tilesChanged();
    void dialogChanged();
    void barIndexChanged();
    void loadingChanged();
    void failureChanged();
    void smallChanged();

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    void updateTiles();
    void onSelectionOrListChanged();
    void onResult(const QString &op, bool success);
    void closeDialog();
    void setLoading(bool on);

    Tiles m_tiles;
    QString m_dialog;
    QString m_dialogTitle;
    QString m_dialogFor; // id of the thermostat the open dialog speaks of
    bool m_barEnabled = false;
    int m_barIndex = -1;
    int m_currentVacation = 0;
    int m_currentSchedule = 0;
    int m_currentFan = 0;
    bool m_loading = false;
    bool m_failureOpen = false;
    bool m_small = false;
    bool m_arranged = false;

    struct Pending
    {
        QString op; // "vacation", "holiday", "schedule", "fan"
        QString id;
        int value = 0;
    };
    std::optional<Pending> m_pending;
    std::function<void(const QString &, int)> m_sender;
};
