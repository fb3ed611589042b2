#include "views/logic/thermostat/ChangeConfirmation.h"

#include "controllers/Events.h"
#include "controllers/Locations.h"
#include "utils/Clock.h"
#include "utils/EventChannel.h"
#include "views/logic/thermostat/ChangeSession.h"

ChangeConfirmation::ChangeConfirmation(ChangeSession *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{
}

// ---- the phone's panel

PanelConfirmation::PanelConfirmation(ChangeSession *session, QObject *parent)
    : ChangeConfirmation(session, parent)
    , m_delay(new Timer(DelayMs, true, this))
{
    connect(m_delay, &Timer::timeout, this, [this] {
        if (m_session->pending())
            m_shown = true;
        emit panelChanged();
    });
}

void PanelConfirmation::stepped()
{
    // Restarted by every step, so the panel comes 500 ms after the last.
    m_delay->start();
}

void PanelConfirmation::closed()
{
    m_delay->stop();
    m_shown = false;
}

void PanelConfirmation::swiped(int index)
{
    if (m_session->pending())
        emit discardWanted();
    Locations::setEquipmentSelectedIndex(index);
}

bool PanelConfirmation::delayActive() const
{
    return m_delay->isActive();
}

void PanelConfirmation::sendClicked()
{
    emit sendWanted();
}

void PanelConfirmation::cancelClicked()
{
    if (!m_session->sending())
        emit discardWanted();
}

// ---- the tablet's host

void HostedConfirmation::stepped()
{
    AppEvents::events()->fire(Events::ChangeStart);
}

void HostedConfirmation::ended(bool)
{
    AppEvents::events()->fire(Events::ChangeStop);
}

void HostedConfirmation::held()
{
    AppEvents::events()->fire(Events::ChangeStartOnly);
}

void HostedConfirmation::released()
{
    AppEvents::events()->fire(Events::ChangeStop);
}

void HostedConfirmation::stepStillWaits()
{
    // The host holds its refresh again and brings its panel back.
    AppEvents::events()->fire(Events::ChangeStart);
}

void HostedConfirmation::swiped(int index)
{
    // The list beside follows the pager first; the host ends its change
    // state whether or not a step was made.
    m_session->whileDiscarding([index] { Locations::setEquipmentSelectedIndex(index); });
    emit discardWanted();
}

void HostedConfirmation::heard(const QString &event)
{
    if (event == Events::ChangeAccept)
        emit sendWanted();
    else if (event == Events::ChangeCancel)
        emit discardWanted();
}
