#pragma once

#include <QObject>
#include <QString>

class ChangeSession;
class Timer;

// How a family confirms a change session. The session tells it each moment
// of the change; it answers with sendWanted (Send) or discardWanted (Cancel),
// which the control screen carries out.
class ChangeConfirmation : public QObject
{
    Q_OBJECT
public:
    ChangeConfirmation(ChangeSession *session, QObject *parent);

    // A step was made.
    virtual void stepped() = 0;
    // The change ends, sent and accepted or discarded: first its panel goes,
    // then (the list restored or confirmed) it is over.
    virtual void closed() {}
    virtual void ended(bool accepted) { Q_UNUSED(accepted) }
    // Whether an accepted change also restores the (now confirmed) list, so
    // that every screen redraws from it.
    virtual bool restoresWhenAccepted() const { return false; }
    // A pop-up or an immediate send holds the refresh without a step, and
    // lets it go; a step made before the pop-up still waits for Send or
    // Cancel after it.
    virtual void held() {}
    virtual void released() {}
    virtual void stepStillWaits() {}
    // The pager moved to the thermostat at `index`: the change of the one
    // left ends and never reaches the next.
    virtual void swiped(int index) = 0;
    // The control screen's own panel and its buttons.
    virtual bool panelShown() const { return false; }
    virtual bool delayActive() const { return false; }
    virtual void sendClicked() {}
    virtual void cancelClicked() {}
    // An event of the application-wide channel while the control screen shows.
    virtual void heard(const QString &event) { Q_UNUSED(event) }

signals:
    void sendWanted();
    void discardWanted();
    // The panel came or went.
    void panelChanged();

protected:
    ChangeSession *m_session;
};

// The phone's: the control screen's own panel slides in 500 ms after the
// last step, with Send and Cancel.
class PanelConfirmation : public ChangeConfirmation
{
    Q_OBJECT
public:
    static constexpr int DelayMs = 500;

    PanelConfirmation(ChangeSession *session, QObject *parent);

    void stepped() override;
    void closed() override;
    void swiped(int index) override;
    bool panelShown() const override { return m_shown; }
    bool delayActive() const override;
    void sendClicked() override;
    void cancelClicked() override;

private:
    Timer *m_delay;
    bool m_shown = false;
};

// The tablet's: the locations screen beside the control screen hosts the
// panel and the refresh (ChangeHost), and hears the change's moments on the
// application-wide channel; its Send and Cancel come back on it.
class HostedConfirmation : public ChangeConfirmation
{
    Q_OBJECT
public:
    using ChangeConfirmation::ChangeConfirmation;

    void stepped() override;
    void ended(bool accepted) override;
    bool restoresWhenAccepted() const override { return true; }
    void held() override;
    void released() override;
    void stepStillWaits() override;
    void swiped(int index) override;
    void heard(const QString &event) override;
};
