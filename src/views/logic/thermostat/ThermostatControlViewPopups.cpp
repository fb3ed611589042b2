// The control screen's requests that bypass the confirmation panel: the mode
// and override callouts, the unoccupied question, and the immediate sends
// (away off, program off, the unoccupied period, a timed override).

#include "views/logic/thermostat/ThermostatControlViewLogic.h"

#include "controllers/Events.h"
#include "controllers/Locations.h"
#include "utils/Clock.h"
#include "utils/EventChannel.h"
#include "utils/types/Convert.h"
#include "utils/types/EquipmentMode.h"
#include "views/logic/common/RefreshLoop.h"
#include "views/logic/thermostat/ChangeConfirmation.h"
#include "views/logic/thermostat/ThermostatControlPageLogic.h"

#include <cmath>

const QString ThermostatControlViewLogic::UnoccTitle = QStringLiteral("Active Unoccupied Period");
const QString ThermostatControlViewLogic::UnoccText =
    QStringLiteral("Are you sure you want to enter unoccupied period for the remainder of the day?");

QString ControlPopupsPart::unoccTitle() const
{
    return ThermostatControlViewLogic::UnoccTitle;
}

QString ControlPopupsPart::unoccText() const
{
    return ThermostatControlViewLogic::UnoccText;
}

namespace {
double numberOf(const QJsonObject &e, const char *key)
{
    return Convert::toDouble(e.value(QLatin1String(key)));
}
} // namespace

ThermostatControlViewLogic::OverrideChoice ThermostatControlViewLogic::overrideChoiceFor(const QJsonObject &e)
{
    OverrideChoice choice;
    const bool overridden = Convert::equalsOne(e.value(QLatin1String("overrState")));
    const bool unoccupied = Convert::equalsOne(e.value(QLatin1String("forceUnocc")));
    // A part that reads as no number counts as the first occupied period.
    double part = numberOf(e, "schedulePart");
    if (!std::isfinite(part))
        part = 0;
    choice.question = !overridden && !unoccupied && part < 3;
    choice.cancelEnabled = overridden || unoccupied;
    const double minutes = numberOf(e, "overrTimer");
    choice.cancelText = std::isfinite(minutes) && minutes > 0
        ? QStringLiteral("Cancel Override (") + EquipmentMode::convertToTimeString(minutes) + QLatin1Char(')')
        : QStringLiteral("Cancel Override");
    return choice;
}

// ---- opening

bool ThermostatControlViewLogic::openRequest()
{
    // One pop-up or send at a time, and only for a thermostat on screen.
    if (popupOpen() || m_session->sending() || m_immediate != Immediate::None || !Locations::hasEquipmentObject())
        return false;
    // A refresh in flight would store its answer over what this request
    // writes: on the phone the input gate says so, on the tablet its host's
    // refresh is checked alike.
    if (Locations::isRefreshPending() || RefreshLoop::anyInFlight())
        return false;
    if (ownsRefresh() && (!(m_loop->timerActive() || m_session->pending()) || m_loop->inFlight()))
        return false;
    pause();
    m_confirmation->held();
    return true;
}

void ThermostatControlViewLogic::modePopupRequested(QObject *related)
{
    if (!openRequest())
        return;
    const QJsonObject e = Locations::equipmentObject();
    const QStringList labels =
        EquipmentMode::ConvertToArray(e.value(QLatin1String("modeavail"))).value_or(QStringList());
    m_popups->openMode(related, labels, ThermostatControlPageLogic::modeIndexIn(labels, numberOf(e, "mode")));
    changed();
}

void ThermostatControlViewLogic::overridePopupRequested(QObject *related)
{
    if (!openRequest())
        return;
    const OverrideChoice choice = overrideChoiceFor(Locations::equipmentObject());
    if (choice.question)
        m_popups->openUnocc();
    else
        m_popups->openOverride(related, choice.cancelText, choice.cancelEnabled);
    changed();
}

void ThermostatControlViewLogic::offToggleRequested(bool away)
{
    if (!openRequest())
        return;
    // Away off and program off go at once; the page shows the result.
    dropPendingChange();
    writeSelected({{away ? QStringLiteral("away") : QStringLiteral("schedule"), 0}}, false);
    sendImmediate(away ? Immediate::Vacation : Immediate::Schedule, 0);
}

// ---- closing

void ThermostatControlViewLogic::endPopup(bool holdForSend)
{
    // While an immediate send waits for its result the loop stays paused and
    // the host keeps holding its refresh: the result ends the edit.
    if (holdForSend || m_immediate != Immediate::None)
        return;
    // A pick goes on to its step, which keeps the loop paused.
    if (!m_modePick)
        resume();
    m_confirmation->released();
    // A step made before the pop-up opened still waits for Send or Cancel.
    if (m_session->pending() && !m_modePick)
        m_confirmation->stepStillWaits();
}

void ThermostatControlViewLogic::modeCloseClicked()
{
    m_popups->closeMode();
    changed();
    endPopup(false);
}

void ThermostatControlViewLogic::closeOverride(bool holdForSend)
{
    m_popups->closeOverride();
    changed();
    endPopup(holdForSend);
}

void ThermostatControlViewLogic::overrideCloseClicked()
{
    closeOverride(false);
}

void ThermostatControlViewLogic::unoccDeclined()
{
    closeOverride(false);
}

void ThermostatControlViewLogic::closePopupsLeaving()
{
    // Leaving the screen with a pop-up open: it goes, and the host is not
    // left holding its refresh for it.
    m_popups->closeAll();
    changed();
    if (m_immediate == Immediate::None)
        m_confirmation->released();
}

// ---- picks

void ThermostatControlViewLogic::modePicked(int index)
{
    if (!m_popups->modeCalloutOpen())
        return;
    const QStringList labels = m_popups->modeLabels();
    const QString label = index >= 0 && index < labels.size() ? labels.at(index) : QString();
    m_modePick = !label.isEmpty();
    modeCloseClicked();
    if (label.isEmpty())
        return;
    // The page's own request for the label, so the pick is an ordinary step
    // with its delay and confirmation; the step clears the mark.
    Locations::events()->fire(Events::equipmentMode(label));
    if (m_modePick) {
        // Refused: the pick ends like a plain close.
        m_modePick = false;
        resume();
        if (m_session->pending())
            m_confirmation->stepStillWaits();
    }
}

void ThermostatControlViewLogic::overrideDurationPicked(const QString &minutes)
{
    if (!m_popups->overrideCalloutOpen())
        return;
    bool ok = false;
    const int n = minutes.toInt(&ok);
    if (!ok || n < 30 || n > 240 || n % 30 != 0)
        return;
    dropPendingChange();
    writeSelected({{QStringLiteral("overrTimer"), n}, {QStringLiteral("overrState"), 1}, {QStringLiteral("schedulePart"), 0}},
                  true);
    closeOverride(true);
    sendImmediate(Immediate::OverrideTime, n);
}

void ThermostatControlViewLogic::overrideCancelClicked()
{
    if (!m_popups->overrideCalloutOpen() || !m_popups->overrideCancelEnabled())
        return;
    dropPendingChange();
    // An override running beside a forced unoccupied period is the one cancelled.
    if (Convert::equalsOne(Locations::equipmentObject().value(QLatin1String("overrState")))) {
        writeSelected({{QStringLiteral("overrTimer"), 0}, {QStringLiteral("overrState"), 0}, {QStringLiteral("schedulePart"), 3}},
                      true);
        closeOverride(true);
        sendImmediate(Immediate::OverrideTime, 0);
    } else {
        writeSelected({{QStringLiteral("forceUnocc"), 0}, {QStringLiteral("schedulePart"), 0}}, true);
        closeOverride(true);
        sendImmediate(Immediate::ForceUnocc, 0);
    }
}

void ThermostatControlViewLogic::unoccAccepted()
{
    if (!m_popups->unoccOpen())
        return;
    m_popups->closeUnocc();
    changed();
    dropPendingChange();
    writeSelected({{QStringLiteral("forceUnocc"), 1}, {QStringLiteral("schedulePart"), 3}}, true);
    sendImmediate(Immediate::ForceUnocc, 1);
}

// ---- the immediate sends

void ThermostatControlViewLogic::dropPendingChange()
{
    // The send's success makes the whole working list the baseline: a step
    // never sent must not enter it as confirmed, so it goes first.
    if (!m_session->pending())
        return;
    // The confirmation hears the end, then the hold for the send.
    m_session->discard();
    m_confirmation->held();
}

void ThermostatControlViewLogic::writeSelected(const QJsonObject &fields, bool redraw)
{
    for (auto it = fields.begin(); it != fields.end(); ++it)
        Locations::setEquipmentField(it.key(), it.value());
    if (redraw)
        Locations::events()->fire(Events::Equipment);
}

void ThermostatControlViewLogic::sendImmediate(Immediate kind, int value)
{
    m_immediate = kind;
    setBusy(true);
    changed();
    switch (kind) {
    case Immediate::Vacation:
        m_sendImmediate(QStringLiteral("vacation"), value);
        break;
    case Immediate::Schedule:
        m_sendImmediate(QStringLiteral("schedule"), value);
        break;
    case Immediate::ForceUnocc:
        m_sendImmediate(QStringLiteral("forceUnoccupied"), value);
        break;
    case Immediate::OverrideTime:
        m_sendImmediate(QStringLiteral("overrideTime"), value);
        break;
    case Immediate::None:
        break;
    }
}

void ThermostatControlViewLogic::immediateResult(Immediate kind, bool ok)
{
    // Results of sends made elsewhere (the configuration screen) are theirs.
    if (kind != m_immediate)
        return;
    m_immediate = Immediate::None;
    setBusy(false);
    changed();
    if (ok) {
        // No change is pending here: each immediate send drops it first.
        Locations::acceptLocations();
        if (kind == Immediate::Vacation || kind == Immediate::Schedule)
            Locations::events()->fire(Events::Equipment);
    } else {
        // Back to the thermostat's confirmed values; "locations" redraws the pages.
        Locations::resetLocations();
        m_alert->openWith(FaultText);
    }
    changed();
    m_confirmation->released();
    if (screenActive())
        resume();
}
