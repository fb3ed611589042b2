/*
 * Turns tile clicks and the answers from Locations into one shared dialog, a sensors poll and a
 * message composer. The alerts, sensors and energy handlers open the dialog under a content key,
 * and that key also decides whether the poll goes on. The poll is a loop: a request sets
 * m_sensorsPending, its answer fills the rows and starts the timer, and the tick asks again. The
 * composer remembers the thermostat it was opened for, and m_messagePending ties an answer to the
 * send waiting for it. Leaving the screen ends the poll and the wait, and coming back starts with
 * an empty composer.
 */
#include "views/logic/thermostat/ThermostatInfoViewLogic.h"

#include "controllers/Events.h"
#include "controllers/Locations.h"
#include "utils/AppLifecycle.h"
#include "utils/Clock.h"
#include "utils/EventChannel.h"
#include "utils/types/Convert.h"

#include <cmath>

namespace {
// The values of dialogContent that the view switches on. They are also state for this class, since
// showsSensors() compares m_content with two of them.
const QString ContentAlerts = QStringLiteral("alerts");
const QString ContentNoAlerts = QStringLiteral("noAlerts");
const QString ContentSensorsLoading = QStringLiteral("sensorsLoading");
const QString ContentSensors = QStringLiteral("sensors");
const QString ContentSensorsFault = QStringLiteral("sensorsFault");
const QString ContentEnergy = QStringLiteral("energy");
const QString ContentMessage = QStringLiteral("message");

// Each name is both the key read from the thermostat's energy object and the key of the text
// handed to the view, so the two cannot be renamed apart.
const char *const EnergyFields[] = {"todayc", "todayh", "weekc", "weekh", "lweekc", "lweekh"};

// Empty when no thermostat is selected, so losing the selection also differs from the id kept in
// m_composerFor.
QString selectedId()
{
    return Locations::hasEquipmentObject() ? Convert::valueText(Locations::equipmentObject().value(QStringLiteral("id")))
                                           : QString();
}
} // namespace

ThermostatInfoViewLogic::ThermostatInfoViewLogic(QObject *parent)
    : ScreenLogic(parent)
    , m_sensorRefreshTimer(new Timer(SensorPollMs, false, this))
{
    // A tick that comes while the screen is off display asks for nothing.
    connect(m_sensorRefreshTimer, &Timer::timeout, this, [this] {
        if (isActive())
            onSensorRefreshStart();
    });
    // polling() reads the timer itself, so the property's change signal has to come from the timer
    // too.
    connect(m_sensorRefreshTimer, &Timer::runningChanged, this, &ThermostatInfoViewLogic::pollingChanged);

    // Sensor and message answers carry only a name; whether one still matters is decided in the
    // handlers by the dialog's content and m_messagePending.
    listen(Locations::events(), [this](const QString &name) {
        if (name == Events::SensorsSuccess)
            onSensorsAnswer(true);
        else if (name == Events::SensorsFault)
            onSensorsAnswer(false);
        else if (name == Events::MessageSuccess)
            onMessageSuccess();
        else if (name == Events::MessageFault)
            onMessageFault();
        else if (Events::isListOrSelection(name))
            onSelectionChanged();
    });
    listen(AppEvents::events(), [this](const QString &name) {
        if (name == Events::AcceptMessages)
            onAcceptMessages();
        else if (name == Events::CancelMessages)
            onCancelMessages();
    });

    // Gives the energy property its six keys before the first click, so the view can bind to them
    // from the start.
    m_energy = energyFor(nullptr);
}

// --- texts ----------------------------------------------------------------------

bool ThermostatInfoViewLogic::isMissing(const QJsonValue &value)
{
    // Missing, null, false, 0, NaN and the empty text all count as no reading. The text "0" is not
    // empty and does count as one, as do arrays and objects.
    switch (value.type()) {
    case QJsonValue::Undefined:
    case QJsonValue::Null:
        return true;
    case QJsonValue::Bool:
        return !value.toBool();
    case QJsonValue::Double:
        return value.toDouble() == 0 || std::isnan(value.toDouble());
    case QJsonValue::String:
        return value.toString().isEmpty();
    default:
        return false;
    }
}

// Puts a degree sign in place of the unit letter: "72F" has its F at index 2 and becomes "72°". A
// text with neither letter, or with the letter only at index 0, comes back unchanged.
QString ThermostatInfoViewLogic::formatSensorValue(const QString &text)
{
    // A unit letter counts only after the reading it follows.
    const qsizetype f = text.indexOf(QLatin1Char('F'));
    const qsizetype c = text.indexOf(QLatin1Char('C'));
    if (f < 1 && c < 1)
        return text;
    QString out = text;
    const QChar degree(0x00B0);
    if (f >= 0)
        out[f] = degree;
    const qsizetype c2 = out.indexOf(QLatin1Char('C'));
    if (c2 >= 0)
        out[c2] = degree;
    return out;
}

QString ThermostatInfoViewLogic::sensorText(const QJsonValue &value)
{
    if (isMissing(value))
        return QStringLiteral("--");
    // Only texts can carry a unit letter, so only they go through formatSensorValue().
    if (value.isString())
        return formatSensorValue(value.toString());
    // Numbers (and true) come without a unit letter, so no degree sign.
    return Convert::valueText(value);
}

QString ThermostatInfoViewLogic::outdoorText(const QJsonValue &value)
{
    if (isMissing(value))
        return QStringLiteral("--");
    // The weather readings get their degree sign added at the end instead of in place of a letter:
    // "72" becomes "72°". A reading that is already "--" must not turn into "--°".
    const QString text = Convert::valueText(value);
    if (text == QLatin1String("--") || text.isEmpty())
        return QStringLiteral("--");
    return text + QChar(0x00B0);
}

QVariantList ThermostatInfoViewLogic::sensorRowsFor(const QJsonArray &sensors, const QJsonObject &location)
{
    QVariantList rows;
    bool hasOutdoor = false;
    for (const QJsonValue &v : sensors) {
        const QJsonObject s = v.toObject();
        const QJsonValue name = s.value(QStringLiteral("name"));
        // The match is exact and case-sensitive. One such sensor is enough to leave out the row
        // made from the location's weather.
        if (Convert::valueText(name) == QLatin1String("Outdoor"))
            hasOutdoor = true;
        rows.append(QVariantMap{
            {QStringLiteral("label"), isMissing(name) ? QStringLiteral("--") : Convert::valueText(name)},
            {QStringLiteral("current"), sensorText(s.value(QStringLiteral("current")))},
            {QStringLiteral("high"), sensorText(s.value(QStringLiteral("hi")))},
            {QStringLiteral("low"), sensorText(s.value(QStringLiteral("lo")))},
        });
    }
    // Two sensors named "Hall" and "Attic" give three rows, the last from the weather; "Hall" and
    // "Outdoor" give two. An empty sensor list still gives the weather row, with "--" wherever a
    // reading is missing.
    if (!hasOutdoor) {
        const QJsonObject weather = location.value(QStringLiteral("weather")).toObject();
        rows.append(QVariantMap{
            {QStringLiteral("label"), QStringLiteral("Outdoor")},
            {QStringLiteral("current"), outdoorText(weather.value(QStringLiteral("out")))},
            {QStringLiteral("high"), outdoorText(weather.value(QStringLiteral("hi")))},
            {QStringLiteral("low"), outdoorText(weather.value(QStringLiteral("lo")))},
        });
    }
    return rows;
}

QVariantMap ThermostatInfoViewLogic::energyFor(const QJsonObject *thermostat)
{
    QVariantMap texts;
    // A null thermostat, or one without an energy object, leads to an empty object here, so the
    // loop below still fills in all six keys.
    const QJsonObject energy = thermostat ? thermostat->value(QStringLiteral("energy")).toObject() : QJsonObject();
    for (const char *field : EnergyFields) {
        const QString text = Convert::valueText(energy.value(QLatin1String(field)));
        // An empty text would read " hrs" alone.
        texts.insert(QLatin1String(field), text.isEmpty() ? QStringLiteral("--") : text + QStringLiteral(" hrs"));
    }
    return texts;
}

QString ThermostatInfoViewLogic::emptyMessageText()
{
    return QStringLiteral("Please enter a message and try again.");
}

QString ThermostatInfoViewLogic::messageFaultText()
{
    return QStringLiteral("Your message could not be sent to your thermostat. Please try again later.");
}

// --- state -----------------------------------------------------------------------

void ThermostatInfoViewLogic::setMessageText(const QString &text)
{
    // An unchanged text emits nothing, so a field that writes back the text it was just given does
    // not set off another round.
    if (text == m_messageText)
        return;
    m_messageText = text;
    emit messageTextChanged();
}

bool ThermostatInfoViewLogic::polling() const
{
    return m_sensorRefreshTimer->isActive();
}

void ThermostatInfoViewLogic::chooseArrangement(qreal height)
{
    // Made once, with the height the screen was created with.
    if (m_arranged)
        return;
    // Set before the comparison, so a later call with another height is ignored even when the
    // first one changed nothing. A height of 319 is small, 320 is not.
    m_arranged = true;
    const bool small = height < 320;
    if (small != m_small) {
        m_small = small;
        emit smallChanged();
    }
}

void ThermostatInfoViewLogic::onActivated()
{
    resetComposer();
}

void ThermostatInfoViewLogic::onDeactivated()
{
    // The dialog closes first, so showsSensors() is already false for a sensors answer that comes
    // later. With m_messagePending cleared as well, a late message answer is ignored and cannot
    // open an alert.
    closeDialog();
    stopPolling();
    m_messagePending = false;
    setLoading(false);
}

void ThermostatInfoViewLogic::onApplicationActivated()
{
    // Needs no check of its own: without the sensors dialog this only stops the timer, and with a
    // request still out it waits for that answer.
    onSensorRefreshStart();
}

void ThermostatInfoViewLogic::onApplicationDeactivated()
{
    // Unlike stopPolling(), this keeps m_sensorsPending. The dialog may still be open, and the
    // answer on its way should still fill it and clear the flag.
    m_sensorRefreshTimer->stop();
}

bool ThermostatInfoViewLogic::showsSensors() const
{
    // The fault content is left out on purpose of the rule: after a fault the next tick ends the
    // poll, and opening the sensors dialog again starts it.
    return m_dialogOpen && (m_content == ContentSensors || m_content == ContentSensorsLoading);
}

void ThermostatInfoViewLogic::openDialog(const QString &title, const QString &content, const QString &text)
{
    // The four values share one change signal, so all are set before it is emitted; otherwise a
    // binding could read a new title with the old content.
    m_dialogTitle = title;
    m_content = content;
    m_dialogText = text;
    m_dialogOpen = true;
    emit dialogChanged();
}

void ThermostatInfoViewLogic::closeDialog()
{
    // Callers need not know whether a dialog is open; closing a closed one emits nothing. The
    // title is kept until the next openDialog().
    if (!m_dialogOpen)
        return;
    m_dialogOpen = false;
    m_content.clear();
    m_dialogText.clear();
    emit dialogChanged();
}

void ThermostatInfoViewLogic::setContent(const QString &content)
{
    // Swaps what the open dialog shows and leaves its title and text alone. It does not open a
    // dialog, so callers check showsSensors() first.
    m_content = content;
    emit dialogChanged();
}

void ThermostatInfoViewLogic::setLoading(bool on)
{
    if (on == m_loading)
        return;
    m_loading = on;
    emit loadingChanged();
}

void ThermostatInfoViewLogic::stopPolling()
{
    m_sensorRefreshTimer->stop();
    // A request still out is superseded by the next one, whose answer is the
    // only one the client still delivers.
    m_sensorsPending = false;
}

// --- tiles -------------------------------------------------------------------------

void ThermostatInfoViewLogic::alertsButton_clickHandler()
{
    QJsonArray alerts;
    if (Locations::hasEquipmentObject())
        alerts = Locations::equipmentObject().value(QStringLiteral("alerts")).toArray();
    // The list is told before the dialog opens, so the view finds the current alerts when the
    // content changes. Without a selected thermostat the list is empty and the dialog says so
    // through ContentNoAlerts.
    m_alerts = alerts.toVariantList();
    emit alertsChanged();
    openDialog(QStringLiteral("Alerts"), alerts.isEmpty() ? ContentNoAlerts : ContentAlerts);
}

void ThermostatInfoViewLogic::sensorsButton_clickHandler()
{
    // The dialog has to be open on its loading content before the poll starts, because
    // onSensorRefreshStart() sends nothing while showsSensors() is false.
    openDialog(QStringLiteral("Sensors"), ContentSensorsLoading);
    onSensorRefreshStart();
}

void ThermostatInfoViewLogic::energyuseButton_clickHandler()
{
    QVariantMap texts;
    if (Locations::hasEquipmentObject()) {
        const QJsonObject e = Locations::equipmentObject();
        texts = energyFor(&e);
    } else {
        texts = energyFor(nullptr);
    }
    // Opening the dialog twice on the same figures emits energyChanged() at most once.
    if (texts != m_energy) {
        m_energy = texts;
        emit energyChanged();
    }
    openDialog(QStringLiteral("Energy Use"), ContentEnergy);
}

void ThermostatInfoViewLogic::messagesButton_clickHandler()
{
    AppEvents::events()->fire(Events::ShowMessages);
    // A second click on an open composer keeps the draft and the thermostat it was written for;
    // only the focus is asked for again.
    if (!m_composerShown) {
        m_composerFor = selectedId();
        m_composerShown = true;
        emit composerChanged();
    }
    // After the composer is laid out, so the field can take the focus.
    const quint64 generation = ++m_composerGeneration;
    Timer::singleShotCall(50, this, [this, generation] {
        if (generation == m_composerGeneration && m_composerShown)
            emit focusMessageField();
    });
}

// --- sensors poll --------------------------------------------------------------------

void ThermostatInfoViewLogic::onSensorRefreshStart()
{
    // Opening another dialog over the sensors does not stop the timer; the next tick ends the poll
    // here.
    if (!showsSensors()) {
        m_sensorRefreshTimer->stop();
        return;
    }
    // One request at a time: the client lets only the newest call answer, so
    // a tick sending while an answer slower than the period is due would keep
    // any answer from ever showing. The answer restarts the timer.
    if (m_sensorsPending)
        return;
    // Set before the call, so an answer delivered during it still finds the flag to clear.
    m_sensorsPending = true;
    if (m_sensorsStarter)
        m_sensorsStarter();
    else
        Locations::performSensors();
}

void ThermostatInfoViewLogic::onSensorsAnswer(bool success)
{
    // Cleared even when the answer is no longer shown, or the next opening of the dialog would
    // never send its request.
    m_sensorsPending = false;
    if (!showsSensors())
        return;
    if (success) {
        // The rows are replaced before the content, so the list is filled by the time the loading
        // text gives way to it.
        m_sensorRows = sensorRowsFor(Locations::equipmentSensors(), Locations::locationObject());
        emit sensorRowsChanged();
        setContent(ContentSensors);
    } else {
        setContent(ContentSensorsFault);
    }
    // In the background nothing polls; the return asks at once instead.
    if (AppLifecycle::instance()->isActive())
        m_sensorRefreshTimer->start();
}

// --- composer ---------------------------------------------------------------------------

void ThermostatInfoViewLogic::onAcceptMessages()
{
    // While m_loading is on, a send is under way and a second click must not send the text again.
    if (!m_composerShown || m_loading)
        return;
    // Only a truly empty text is refused; the composer stays open behind the alert.
    if (m_messageText.isEmpty()) {
        openDialog(QStringLiteral("Alert"), ContentMessage, emptyMessageText());
        return;
    }
    // Both flags are up before the send, so an answer delivered during the call is recognised as
    // this composer's own.
    setLoading(true);
    m_messagePending = true;
    if (m_messageSender)
        m_messageSender(m_messageText);
    else
        Locations::performMessageSend(m_messageText);
}

void ThermostatInfoViewLogic::onCancelMessages()
{
    // A message already sent is not called back; its answer just finds nothing pending and is
    // ignored.
    m_messagePending = false;
    resetComposer();
}

void ThermostatInfoViewLogic::resetComposer()
{
    setLoading(false);
    // Cancels a focus call still waiting on its 50 ms.
    ++m_composerGeneration;
    if (m_composerShown) {
        m_composerShown = false;
        emit composerChanged();
    }
    setMessageText(QString());
}

void ThermostatInfoViewLogic::onSelectionChanged()
{
    // A draft is written for one thermostat: another one selected closes the
    // composer, its text with it, so Send cannot deliver it elsewhere. A
    // send already out waits for its answer.
    if (!m_composerShown || m_messagePending || selectedId() == m_composerFor)
        return;
    AppEvents::events()->fire(Events::CloseMessages);
    resetComposer();
}

void ThermostatInfoViewLogic::onMessageSuccess()
{
    // Only the answer to this composer's own send closes it.
    if (!m_messagePending)
        return;
    // Cleared before CloseMessages is fired, so whatever listens to that event finds the send
    // finished.
    m_messagePending = false;
    setLoading(false);
    AppEvents::events()->fire(Events::CloseMessages);
    resetComposer();
}

void ThermostatInfoViewLogic::onMessageFault()
{
    if (!m_messagePending)
        return;
    m_messagePending = false;
    setLoading(false);
    openDialog(QStringLiteral("Alert"), ContentMessage, messageFaultText());
    // A selection change during the send was passed over because of m_messagePending. With the
    // flag now down it is made up for: if another thermostat is selected, the composer closes,
    // otherwise the draft stays for another try.
    onSelectionChanged();
}

// --- dialog buttons ------------------------------------------------------------------------

void ThermostatInfoViewLogic::onActionAccept()
{
    // Also drops the wait for a sensors answer, so reopening the dialog asks at once.
    stopPolling();
    closeDialog();
}

void ThermostatInfoViewLogic::onActionClose()
{
    stopPolling();
    closeDialog();
}
