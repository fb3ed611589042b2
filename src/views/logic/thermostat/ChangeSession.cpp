/*
 * Carries one change of the selected thermostat from its first step to its end. The first step()
 * records the thermostat's id and values, and each step edits the working list in Locations.
 * send() compares the list with that record before posting, and both an accepted answer and a
 * discard end in finish(). The confirmation is called without a check, so it must be set before
 * the first step.
 */
#include "views/logic/thermostat/ChangeSession.h"

#include "controllers/Locations.h"
#include "utils/types/Convert.h"
#include "views/logic/thermostat/ChangeConfirmation.h"

namespace {
QString idOf(const QJsonObject &equipment)
{
    return Convert::valueText(equipment.value(QLatin1String("id")));
}

QJsonObject editedValues(const QJsonObject &e)
{
    QJsonObject v;
    for (const char *key : {"heat", "cool", "mode"})
        v.insert(QLatin1String(key), e.value(QLatin1String(key)));
    return v;
}
} // namespace

ChangeSession::ChangeSession(QObject *parent)
    : QObject(parent)
    , m_sender(&Locations::performModeSend)
{
}

bool ChangeSession::selectionLeft() const
{
    return idOf(Locations::equipmentObject()) != m_editedId || !Locations::hasEquipmentObject();
}

void ChangeSession::step(const Step &step)
{
    // Only the first step records: taken again later, m_before would hold edited values and send()
    // would find nothing to tell.
    if (!m_pending) {
        m_editedId = idOf(Locations::equipmentObject());
        m_before = editedValues(Locations::equipmentObject());
    }
    m_pending = true;
    switch (step.kind) {
    case Step::Warmer:
        Locations::setSetpoint(1);
        break;
    case Step::Cooler:
        Locations::setSetpoint(-1);
        break;
    case Step::Mode:
        Locations::setMode(step.mode);
        break;
    }
    emit changed();
    m_confirmation->stepped();
}

ChangeSession::Send ChangeSession::send()
{
    if (!m_pending || m_sending)
        return Send::Refused;
    if (selectionLeft() || editedValues(Locations::equipmentObject()) == m_before)
        return Send::NothingToTell;
    m_sending = true;
    emit sendingChanged();
    m_sender();
    return Send::Posted;
}

bool ChangeSession::succeeded()
{
    if (!m_sending)
        return false;
    m_sending = false;
    emit sendingChanged();
    // Must precede finish(), which may reset the list to its baseline and would otherwise bring
    // the old values back.
    Locations::acceptLocations();
    finish(m_confirmation->restoresWhenAccepted(), true);
    return true;
}

bool ChangeSession::failed()
{
    if (!m_sending)
        return false;
    // m_pending and m_before stay as they are, so send() can post the same change again.
    m_sending = false;
    emit sendingChanged();
    return true;
}

bool ChangeSession::discard()
{
    if (m_discarding || m_sending)
        return false;
    finish(true, false);
    return true;
}

void ChangeSession::whileDiscarding(const std::function<void()> &move)
{
    m_discarding = true;
    move();
    m_discarding = false;
}

void ChangeSession::finish(bool restore, bool accepted)
{
    // The list restored (or confirmed) tells every screen; a listener that
    // ends a change left by the selection must find this one over.
    m_discarding = true;
    m_pending = false;
    m_editedId.clear();
    m_confirmation->closed();
    emit changed();
    if (restore)
        Locations::resetLocations();
    // Lowered before ended(), so a discard called from there is not refused.
    m_discarding = false;
    m_confirmation->ended(accepted);
}
