#pragma once

#include "views/logic/common/ScreenLogic.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class Timer;

// The information screen of both families: the alerts, the remote sensors
// polled every five seconds while their dialog shows them, the run hours, and
// the message composer. The phone frame owns the composer's buttons and talks
// to this screen through the messages events of the application channel; the
// tablet's own buttons call the same handlers.
class ThermostatInfoViewLogic : public ScreenLogic
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dialogOpen READ dialogOpen NOTIFY dialogChanged)
    Q_PROPERTY(QString dialogTitle READ dialogTitle NOTIFY dialogChanged)
    // "alerts", "noAlerts", "sensorsLoading", "sensors", "sensorsFault",
    // "energy" or "message" (dialogText holds the message).
    Q_PROPERTY(QString dialogContent READ dialogContent NOTIFY dialogChanged)
    Q_PROPERTY(QString dialogText READ dialogText NOTIFY dialogChanged)
    Q_PROPERTY(QVariantList alerts READ alerts NOTIFY alertsChanged)
    Q_PROPERTY(QVariantList sensorRows READ sensorRows NOTIFY sensorRowsChanged)
    Q_PROPERTY(QVariantMap energy READ energy NOTIFY energyChanged)
    Q_PROPERTY(bool composerShown READ composerShown NOTIFY composerChanged)
    Q_PROPERTY(QString messageText READ messageText WRITE setMessageText NOTIFY messageTextChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool polling READ polling NOTIFY pollingChanged)
    Q_PROPERTY(bool small READ small NOTIFY smallChanged)
public:
    static constexpr int SensorPollMs = 5000;

    explicit ThermostatInfoViewLogic(QObject *parent = nullptr);

    // The texts of the sensors list.
    static bool isMissing(const QJsonValue &value);
    static QString formatSensorValue(const QString &text);
    static QString sensorText(const QJsonValue &value);
    static QString outdoorText(const QJsonValue &value);
    // One map per row (label, current, high, low): the sensors in their order,
    // then the outdoor reading of the location unless a sensor is "Outdoor".
    static QVariantList sensorRowsFor(const QJsonArray &sensors, const QJsonObject &location);
    // The six run-hour texts by field name (todayc ... lweekh).
    static QVariantMap energyFor(const QJsonObject *thermostat);

    static QString emptyMessageText();
    static QString messageFaultText();

    bool dialogOpen() const { return m_dialogOpen; }
    QString dialogTitle() const { return m_dialogTitle; }
    QString dialogContent() const { return m_content; }
    QString dialogText() const { return m_dialogText; }
    QVariantList alerts() const { return m_alerts; }
    QVariantList sensorRows() const { return m_sensorRows; }
    QVariantMap energy() const { return m_energy; }
    bool composerShown() const { return m_composerShown; }
    QString messageText() const { return m_messageText; }
    void setMessageText(const QString &text);
    bool loading() const { return m_loading; }
    bool polling() const;
    bool sensorsPending() const { return m_sensorsPending; }
    bool small() const { return m_small; }

    Q_INVOKABLE void alertsButton_clickHandler();
    Q_INVOKABLE void sensorsButton_clickHandler();
    Q_INVOKABLE void energyuseButton_clickHandler();
    Q_INVOKABLE void messagesButton_clickHandler();
    // Send and close of the composer (the tablet's buttons; the phone frame's
    // arrive as "accept_messages" and "cancel_messages").
    Q_INVOKABLE void onAcceptMessages();
    Q_INVOKABLE void onCancelMessages();
    // Either button of the dialog, or Back.
    Q_INVOKABLE void onActionAccept();
    Q_INVOKABLE void onActionClose();
    // The tablet arranges its tiles by the height it was created with.
    Q_INVOKABLE void chooseArrangement(qreal height);

    Timer *sensorRefreshTimer() const { return m_sensorRefreshTimer; }
    // Test seams: replace the calls into Locations.
    void setSensorsStarterForTest(std::function<void()> fn) { m_sensorsStarter = std::move(fn); }
    void setMessageSenderForTest(std::function<void(const QString &)> fn) { m_messageSender = std::move(fn); }

signals:
    void dialogChanged();
    void alertsChanged();
    void sensorRowsChanged();
    void energyChanged();
    void composerChanged();
    void messageTextChanged();
    void loadingChanged();
    void pollingChanged();
    void smallChanged();
    // The composer's field takes the keyboard focus.
    void focusMessageField();

protected:
    void onActivated() override;
    void onDeactivated() override;
    void onApplicationActivated() override;
    void onApplicationDeactivated() override;

private:
    void onSensorRefreshStart();
    void onSensorsAnswer(bool success);
    void onMessageSuccess();
    void onMessageFault();
    void onSelectionChanged();
    bool showsSensors() const;
    void openDialog(const QString &title, const QString &content, const QString &text = QString());
    void closeDialog();
    void setContent(const QString &content);
    void setLoading(bool on);
    void resetComposer();
    void stopPolling();

    Timer *m_sensorRefreshTimer = nullptr;
    bool m_sensorsPending = false;
    bool m_messagePending = false;
    bool m_dialogOpen = false;
    QString m_dialogTitle;
    QString m_content;
    QString m_dialogText;
    QVariantList m_alerts;
    QVariantList m_sensorRows;
    QVariantMap m_energy;
    bool m_composerShown = false;
    QString m_messageText;
    QString m_composerFor; // the thermostat the open composer writes to
    bool m_loading = false;
    bool m_small = false;
    bool m_arranged = false;
    quint64 m_composerGeneration = 0;
    std::function<void()> m_sensorsStarter;
    std::function<void(const QString &)> m_messageSender;
};
