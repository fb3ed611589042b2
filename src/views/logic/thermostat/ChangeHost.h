#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

class Timer;

// The tablet's change confirmation, made by the tablet's locations screen,
// which shows the control screen beside its list: the panel with Send and
// Cancel over the control screen's top, 500 ms after the last step, and the
// hold on the screen's refresh while a change is edited, waits or shows. It
// hears the control screen's moments on the application-wide channel
// ("equipment_change_start", "_start_only", "_stop") and answers there
// ("_accept", "_cancel").
class ChangeHost : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // A pop-up or an immediate send holds the refresh without a step.
    Q_PROPERTY(bool editing READ editing NOTIFY shownChanged)
    // The delay before the panel runs.
    Q_PROPERTY(bool changeWaiting READ changeWaiting NOTIFY shownChanged)
    // "edit" while the panel shows, else "default".
    Q_PROPERTY(QString viewState READ viewState NOTIFY shownChanged)

public:
    static constexpr int ConfirmDelayMs = 500;

    explicit ChangeHost(QObject *parent = nullptr);

    bool editing() const { return m_editing; }
    bool changeWaiting() const;
    QString viewState() const { return m_viewState; }

    // The panel's Send and Cancel.
    Q_INVOKABLE void sendClicked();
    Q_INVOKABLE void cancelClicked();

    // ---- what the hosting screen tells it
    // An event of the application-wide channel while the screen shows.
    void heard(const QString &event);
    // Whether a change being edited, waiting or shown holds the refresh.
    bool holdsRefresh() const;
    // A list was stored: a change waiting for its panel (discarded, or its
    // list replaced) leaves nothing to confirm.
    void listStored();
    // The selection moves: a change waiting or shown is discarded first.
    void discardChange();
    // The screen leaves or the application goes to the background: a change
    // waiting or shown is discarded, one already sent is not (its answer
    // ends it), and the panel goes with it.
    void leave();

signals:
    void shownChanged();
    // The hold ended: the screen checks its list once the current event is
    // over (a step sent with the stop arms its delay first).
    void released();

private:
    bool underWay() const;
    void cancel();

    Timer *m_delay;
    bool m_editing = false;
    bool m_leaving = false;
    QString m_viewState = QStringLiteral("default");
};
