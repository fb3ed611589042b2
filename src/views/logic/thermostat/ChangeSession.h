#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>

class ChangeConfirmation;

// One change of the selected thermostat's set points or mode, from its first
// step to its end, the same on both families: the thermostat it belongs to
// and its values before the first step, the steps on the working list, the
// send and its answer, or a discard back to the confirmed values. Its
// confirmation (ChangeConfirmation: the phone's panel, or the tablet's host
// beside the list) hears each moment and answers with Send or Cancel.
class ChangeSession : public QObject
{
    Q_OBJECT
public:
    struct Step
    {
        enum Kind { Warmer, Cooler, Mode };
        Kind kind = Warmer;
        QString mode; // the mode's label ("Cool"), for a Mode step
    };
    enum class Send { Refused, NothingToTell, Posted };

    explicit ChangeSession(QObject *parent = nullptr);

    // The family's confirmation; not owned.
    void setConfirmation(ChangeConfirmation *confirmation) { m_confirmation = confirmation; }
    ChangeConfirmation *confirmation() const { return m_confirmation; }
    // What posts the final values of the selected thermostat.
    void setSender(std::function<void()> sender) { m_sender = std::move(sender); }

    bool pending() const { return m_pending; }     // a step since the last send or discard
    bool sending() const { return m_sending; }     // the send waits for its answer
    bool discarding() const { return m_discarding; }
    QString editedId() const { return m_editedId; }
    // The selection no longer shows the edited thermostat.
    bool selectionLeft() const;

    // Moves the selected thermostat's values in the working list within its
    // limits; the first step records the thermostat and its values before.
    void step(const Step &step);
    // Posts the change. Nothing is posted where there is nothing to tell the
    // thermostat (the values are its confirmed ones, a step at a limit, or
    // another thermostat is selected): the caller discards it then.
    Send send();
    // The send's answer: the working list becomes the baseline and the
    // change ends; or the change stays for a retry. False for an answer to
    // no send of this session.
    bool succeeded();
    bool failed();
    // Back to the confirmed values, with or without a step (the confirmation
    // hears the end either way). A change already sent is ended by its
    // answer alone: refused then, and while a discard runs.
    bool discard();
    // Runs `move` (a change of the selection) without the change ending on
    // the way: the caller ends it after.
    void whileDiscarding(const std::function<void()> &move);

signals:
    // What a screen shows of the change (pending, the panel) may differ.
    void changed();
    // The send went out or its answer came.
    void sendingChanged();

private:
    void finish(bool restore, bool accepted);

    ChangeConfirmation *m_confirmation = nullptr;
    std::function<void()> m_sender;
    bool m_pending = false;
    bool m_sending = false;
    bool m_discarding = false;
    QString m_editedId;   // the thermostat the pending change belongs to
    QJsonObject m_before; // its set points and mode before the first step
};
