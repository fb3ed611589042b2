#include "views/logic/thermostat/ChangeHost.h"

#include "controllers/Events.h"
#include "utils/Clock.h"
#include "utils/EventChannel.h"
#include "views/logic/thermostat/ThermostatControlViewLogic.h"

ChangeHost::ChangeHost(QObject *parent)
    : QObject(parent)
    , m_delay(new Timer(ConfirmDelayMs, true, this))
{
    connect(m_delay, &Timer::timeout, this, [this] {
        m_viewState = QStringLiteral("edit");
        emit shownChanged();
    });
}

bool ChangeHost::changeWaiting() const
{
    return m_delay->isActive();
}

bool ChangeHost::underWay() const
{
    return m_delay->isActive() || m_viewState == QLatin1String("edit");
}

bool ChangeHost::holdsRefresh() const
{
    return m_editing || underWay();
}

void ChangeHost::heard(const QString &event)
{
    if (event == Events::ChangeStart) {
        // Restarted by every step, so the panel comes 500 ms after the last.
        m_delay->start();
        emit shownChanged();
    } else if (event == Events::ChangeStartOnly) {
        if (!m_editing) {
            m_editing = true;
            emit shownChanged();
        }
    } else if (event == Events::ChangeStop) {
        // A waiting delay stays: a mode pop-up sends its stop around the
        // step of the mode it picked.
        const bool was = m_editing || m_viewState != QLatin1String("default");
        m_viewState = QStringLiteral("default");
        m_editing = false;
        if (was)
            emit shownChanged();
        if (!m_leaving)
            emit released();
    }
}

void ChangeHost::listStored()
{
    if (!m_delay->isActive())
        return;
    m_delay->stop();
    emit shownChanged();
}

void ChangeHost::cancel()
{
    m_delay->stop();
    emit shownChanged();
    AppEvents::events()->fire(Events::ChangeCancel);
}

void ChangeHost::discardChange()
{
    if (underWay())
        cancel();
}

void ChangeHost::leave()
{
    if (!underWay() || ThermostatControlViewLogic::anyBusy())
        return;
    // The stop that answers the cancel must not have the screen check its
    // list: it is leaving.
    m_leaving = true;
    cancel();
    m_leaving = false;
    // A screen that leaves no longer hears the stop; the panel goes with the
    // change.
    if (m_viewState != QLatin1String("default")) {
        m_viewState = QStringLiteral("default");
        emit shownChanged();
    }
}

void ChangeHost::sendClicked()
{
    if (m_viewState == QLatin1String("edit"))
        AppEvents::events()->fire(Events::ChangeAccept);
}

void ChangeHost::cancelClicked()
{
    if (m_viewState == QLatin1String("edit"))
        AppEvents::events()->fire(Events::ChangeCancel);
}
