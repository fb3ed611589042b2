/*
 * Offers on/off choices for the selected thermostat and sends the one that changed. evaluate()
 * derives the tiles from the record, openDialog() presets the bar from it, and onActionAccept()
 * posts the new value and notes it in m_pending. onResult() matches the answer to that note,
 * writes the confirmed value and fires a selection event, which leads back to updateTiles(). One
 * operation runs at a time: while m_loading is set no dialog opens and the bar does not move.
 */
#include "views/logic/thermostat/ThermostatConfigureViewLogic.h"

#include "controllers/Events.h"
#include "controllers/Locations.h"
#include "utils/EventChannel.h"
#include "utils/types/Convert.h"

namespace {
bool one(const QJsonObject &o, const char *key)
{
    return Convert::equalsOne(o.value(QLatin1String(key)));
}

// Loose equality with 0: a missing or null value is not 0, an empty text is.
bool looseZero(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Double:
        return v.toDouble() == 0;
    case QJsonValue::Bool:
        return !v.toBool();
    case QJsonValue::String: {
        if (v.toString().trimmed().isEmpty())
            return true;
        const auto n = Convert::toNumber(v);
        return n && *n == 0;
    }
    default:
        return false;
    }
}

// Empty without a selection, so a dialog opened with no thermostat still matches m_dialogFor as
// long as none is selected.
QString selectedId()
{
    if (!Locations::hasEquipmentObject())
        return {};
    return Convert::valueText(Locations::equipmentObject().value(QStringLiteral("id")));
}

bool selectedIsCommercial()
{
    return Locations::hasEquipmentObject() && one(Locations::equipmentObject(), "kind");
}
} // namespace

ThermostatConfigureViewLogic::ThermostatConfigureViewLogic(QObject *parent)
    : ScreenLogic(parent)
{
    listen(Locations::events(), [this](const QString &name) {
        if (Events::isListOrSelection(name)) {
            onSelectionOrListChanged();
            return;
        }
        // The operation's name is the prefix of its answer's event: "fan_success" becomes
        // onResult("fan", true). Answers to an operation that is not pending are dropped there.
        for (const char *op : {"vacation", "holiday", "schedule", "fan"}) {
            const QLatin1String prefix(op);
            if (name == prefix + QLatin1String("_success"))
                onResult(prefix, true);
            else if (name == prefix + QLatin1String("_fault"))
                onResult(prefix, false);
        }
    });
}

// --- rules ---------------------------------------------------------------------------

bool ThermostatConfigureViewLogic::firmwareHasAway(const QJsonValue &fwVer)
{
    if (!fwVer.isString())
        return false;
    // The first two characters are skipped and the rest is compared as a decimal, not as version
    // parts: "xx3.10" reads as 3.1 and passes, "xx3.03" does not. Text without a number fails as
    // well.
    const auto version = Convert::toNumber(QJsonValue(fwVer.toString().mid(2)));
    return version && *version >= 3.04;
}

ThermostatConfigureViewLogic::Tiles ThermostatConfigureViewLogic::evaluate(const QJsonObject &t)
{
    Tiles tiles;
    tiles.auxVisible = Convert::countsAsTrue(t.value(QStringLiteral("auxavail")));
    tiles.commercial = one(t, "kind");
    if (tiles.commercial) {
        tiles.vacationEnabled = true;
        // The fan is free only while neither a schedule nor a holiday runs and the mode is not 0.
        // A missing mode is not 0 for looseZero(), so it leaves the tile enabled.
        tiles.fanEnabled = !one(t, "schedule") && !one(t, "isHoliday") && !looseZero(t.value(QStringLiteral("mode")));
        tiles.scheduleEnabled = true;
    } else {
        // simpleMode has to be present and 0; a record without it gets no away tile, whatever its
        // firmware.
        tiles.vacationEnabled = looseZero(t.value(QStringLiteral("simpleMode")))
            && firmwareHasAway(t.value(QStringLiteral("fwVer")));
        // While the thermostat is away, the fan and schedule tiles are locked and the vacation
        // tile keeps its own rule, so away can still be ended.
        tiles.fanEnabled = tiles.scheduleEnabled = !one(t, "away");
    }
    return tiles;
}

int ThermostatConfigureViewLogic::presetIndex(const QJsonValue &field)
{
    // The value 1 selects the first choice; everything else, a missing field included, selects the
    // second. onActionAccept() turns the index back into a value the same way.
    return Convert::equalsOne(field) ? 0 : 1;
}

QString ThermostatConfigureViewLogic::failureText()
{
    return QStringLiteral("Your changes could not be sent to your thermostat. Please try again later.");
}

QString ThermostatConfigureViewLogic::vacationLabel() const
{
    return m_tiles.commercial ? QStringLiteral("Holidays") : QStringLiteral("Home / Away");
}

QString ThermostatConfigureViewLogic::vacationDescription() const
{
    return m_tiles.commercial
        ? QStringLiteral("Select Holiday ON to enable the Holiday schedule at its preset times and dates. "
                         "Select Holiday OFF to disable all Holidays.")
        : QStringLiteral("Select AWAY to enable the away mode and setpoint settings. "
                         "Select HOME to resume normal functionality.");
}

QStringList ThermostatConfigureViewLogic::vacationChoices() const
{
    return m_tiles.commercial ? QStringList{QStringLiteral("On"), QStringLiteral("Off")}
                              : QStringList{QStringLiteral("Away"), QStringLiteral("Home")};
}

// --- state ------------------------------------------------------------------------------

void ThermostatConfigureViewLogic::setBarIndex(int index)
{
    // The bar is frozen while its choice is being sent.
    if (index == m_barIndex || m_loading)
        return;
    m_barIndex = index;
    emit barIndexChanged();
}

void ThermostatConfigureViewLogic::chooseArrangement(qreal height)
{
    // The first height decides for the life of the object: 319 gives the small arrangement, 320
    // the normal one, and later calls change nothing.
    if (m_arranged)
        return;
    m_arranged = true;
    const bool small = height < 320;
    if (small != m_small) {
        m_small = small;
        emit smallChanged();
    }
}

void ThermostatConfigureViewLogic::setLoading(bool on)
{
    if (on == m_loading)
        return;
    m_loading = on;
    emit loadingChanged();
}

void ThermostatConfigureViewLogic::updateTiles()
{
    // Without a thermostat the tiles keep their last evaluation.
    if (!Locations::hasEquipmentObject())
        return;
    m_tiles = evaluate(Locations::equipmentObject());
    emit tilesChanged();
}

void ThermostatConfigureViewLogic::onActivated()
{
    updateTiles();
}

void ThermostatConfigureViewLogic::onDeactivated()
{
    // An answer that comes after this is not applied here.
    m_pending.reset();
    closeDialog();
    setLoading(false);
    if (m_failureOpen) {
        m_failureOpen = false;
        emit failureChanged();
    }
}

void ThermostatConfigureViewLogic::onSelectionOrListChanged()
{
    updateTiles();
    // A choice being made for a thermostat no longer selected would be sent
    // to the one selected now.
    if (dialogOpen() && selectedId() != m_dialogFor)
        closeDialog();
}

// --- dialogs ------------------------------------------------------------------------------

void ThermostatConfigureViewLogic::openDialog(const QString &which)
{
    if (dialogOpen() || m_loading)
        return;
    // The labels and choices are read from m_tiles while the title below comes from the record, so
    // the tiles are evaluated first to keep both about the same thermostat.
    updateTiles();
    const bool has = Locations::hasEquipmentObject();
    const QJsonObject t = has ? Locations::equipmentObject() : QJsonObject();
    // Points at the member that keeps the preset for the comparison in onActionAccept(). It stays
    // null for "aux", which is shown but never sent.
    int *current = nullptr;
    QString field;
    if (which == QLatin1String("vacation")) {
        const bool commercial = has && one(t, "kind");
        m_dialogTitle = commercial ? QStringLiteral("Holidays") : QStringLiteral("Home / Away");
        field = commercial ? QStringLiteral("holiday") : QStringLiteral("away");
        current = &m_currentVacation;
    } else if (which == QLatin1String("schedule")) {
        m_dialogTitle = QStringLiteral("Schedule");
        field = QStringLiteral("schedule");
        current = &m_currentSchedule;
    } else if (which == QLatin1String("fan")) {
        m_dialogTitle = QStringLiteral("Fan Control");
        field = QStringLiteral("fan");
        current = &m_currentFan;
    } else if (which == QLatin1String("aux")) {
        m_dialogTitle = QStringLiteral("Auxiliary");
        field = QStringLiteral("aux");
    } else {
        return;
    }
    m_dialog = which;
    m_barEnabled = has;
    m_dialogFor = selectedId();
    // Without a thermostat no choice is marked (-1), and the disabled bar makes onActionAccept()
    // stop before sending.
    m_barIndex = has ? presetIndex(t.value(field)) : -1;
    if (has && current)
        *current = m_barIndex;
    // Both signals come after every field is set, so a listener to either one reads a complete
    // dialog.
    emit barIndexChanged();
    emit dialogChanged();
}

void ThermostatConfigureViewLogic::closeDialog()
{
    if (!dialogOpen())
        return;
    m_dialog.clear();
    emit dialogChanged();
}

void ThermostatConfigureViewLogic::onActionClose()
{
    closeDialog();
}

void ThermostatConfigureViewLogic::onActionAccept()
{
    // Copied first, because closeDialog() clears m_dialog.
    const QString which = m_dialog;
    const bool barEnabled = m_barEnabled;
    closeDialog();
    if (!barEnabled || which.isEmpty() || which == QLatin1String("aux") || m_loading)
        return;
    // The send operations take a value but no id, so the selection must still be the thermostat
    // the dialog was opened for.
    const QString id = selectedId();
    if (id != m_dialogFor)
        return;
    const int preset = which == QLatin1String("vacation") ? m_currentVacation
        : which == QLatin1String("schedule")              ? m_currentSchedule
                                                          : m_currentFan;
    if (m_barIndex == preset)
        return;
    // Index 0 stands for 1. With "Home" preset (index 1), picking "Away" gives index 0, differs
    // from the preset and sends 1.
    const int value = m_barIndex == 0 ? 1 : 0;
    QString op = which;
    // One dialog serves two operations. The name chosen here must match the prefix of the answer's
    // event, and for a holiday it is also the field written in onResult().
    if (which == QLatin1String("vacation"))
        op = selectedIsCommercial() ? QStringLiteral("holiday") : QStringLiteral("vacation");
    // Noted before the send, so that an answer arriving during the call already finds its
    // operation.
    m_pending = Pending{op, id, value};
    setLoading(true);
    if (m_sender)
        m_sender(op, value);
    else if (op == QLatin1String("holiday"))
        Locations::performHolidaySend(value);
    else if (op == QLatin1String("vacation"))
        Locations::performVacationSend(value);
    else if (op == QLatin1String("schedule"))
        Locations::performScheduleSend(value);
    else
        Locations::performFanSend(value);
}

void ThermostatConfigureViewLogic::onResult(const QString &op, bool success)
{
    if (!m_pending || m_pending->op != op)
        return;
    // Copied before the reset, since the id and value are needed below; the selection may have
    // moved on since the send.
    const Pending sent = *m_pending;
    m_pending.reset();
    setLoading(false);
    if (!success) {
        m_failureOpen = true;
        emit failureChanged();
        return;
    }
    // The vacation operation is stored in the field "away"; the other operations share their
    // field's name.
    const QString field = op == QLatin1String("vacation") ? QStringLiteral("away") : op;
    Locations::writeConfirmedField(sent.id, field, QJsonValue(sent.value));
    // The tiles' badges, the frame and the other screens redraw from it.
    Locations::events()->fire(Events::EquipmentSelectedIndex);
}

void ThermostatConfigureViewLogic::onAlertAccept()
{
    if (!m_failureOpen)
        return;
    m_failureOpen = false;
    emit failureChanged();
}
