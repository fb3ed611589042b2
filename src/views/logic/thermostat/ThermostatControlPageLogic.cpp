/*
 * Turns one thermostat's record into what a pager page shows, and its buttons into events. The
 * record comes from the pages model when one is set, otherwise from the events of Locations, and
 * updateBindings() spreads it over the screen parts before tell() announces them together. Buttons
 * do not edit the record: they fire requests on the Locations channel, and the result returns as a
 * new record. Holding a step button repeats its request by timer until a release, a click, a mode
 * pick or the page's removal.
 */
#include "views/logic/thermostat/ThermostatControlPageLogic.h"

#include "controllers/Events.h"
#include "controllers/Locations.h"
#include "utils/Clock.h"
#include "utils/EventChannel.h"
#include "utils/types/Convert.h"
#include "utils/types/EquipmentMode.h"
#include "utils/types/EquipmentState.h"
#include "views/logic/thermostat/ThermostatPagesModel.h"

#include <QJsonArray>

#include <cmath>

namespace {
QJsonValue field(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key));
}

// The result may be NaN, so callers either test it or compare it with exact numbers, which NaN
// never equals.
double number(const QJsonObject &o, const char *key)
{
    return Convert::toDouble(field(o, key));
}

// "Non-zero": a number other than 0 (a missing or unreadable value is not).
bool nonZero(const QJsonObject &o, const char *key)
{
    const double d = number(o, key);
    return std::isfinite(d) && d != 0;
}

bool isOffline(const QJsonObject &record, bool hasRecord)
{
    if (!hasRecord)
        return true;
    const QJsonValue state = field(record, "state");
    if (state.isUndefined() || state.isNull())
        return true;
    // A negative state means offline: -1 is offline, 0 is online.
    const double s = Convert::toDouble(state);
    // A state that reads as no number is unknown, and shown as offline too.
    return !std::isfinite(s) || s < 0;
}

// A decimal point makes the text longer, so it takes the smaller size: as a temperature, "72.5" is
// drawn at 48 and "72" at 58.
int fontFor(const QString &text, int withPoint, int whole)
{
    return text.contains(QLatin1Char('.')) ? withPoint : whole;
}

QString selectedThermostatId()
{
    return Convert::valueText(Locations::equipmentObject().value(QLatin1String("id")));
}
} // namespace

ThermostatControlPageLogic::ThermostatControlPageLogic(QObject *parent)
    : QObject(parent)
    , m_repeat(new Timer(RepeatMs, false, this))
    , m_status(new ControlPageStatusPart(this))
    , m_readings(new ControlPageReadingsPart(this))
    , m_setPoints(new ControlPageSetPointsPart(this))
    , m_bars(new ControlPageBarsPart(this))
    , m_modeBar(new ControlPageModeBarPart(this))
    , m_overrideBar(new ControlPageOverrideBarPart(this))
{
    // The request is read at each tick, so stepPressed() has to set m_repeatRequest before it
    // starts the timer.
    connect(m_repeat, &Timer::timeout, this, [this] { raise(m_repeatRequest); });
    connect(m_repeat, &Timer::runningChanged, this, &ThermostatControlPageLogic::repeatingChanged);
    connect(Locations::events(), &EventChannel::fired, this, [this](const QString &name) {
        // A page of the pager's model is told by the model, which reads the
        // working list itself.
        if (!m_listening || m_pages)
            return;
        if (name == Events::Equipment) {
            updateBindings(name);
        } else if (name == Events::Locations) {
            // Records are values: a new list (a refresh, a discard) reaches
            // this page through its own thermostat in the selected location.
            const QString id = Convert::valueText(field(m_record, "id"));
            // Only the selected location is searched. If the thermostat is not in it, the page
            // keeps its last record and redraws from that.
            const QJsonArray equipment = Locations::locationObject().value(QLatin1String("equipment")).toArray();
            for (const QJsonValue &e : equipment) {
                if (Convert::valueText(e.toObject().value(QLatin1String("id"))) == id && !id.isEmpty()) {
                    m_record = e.toObject();
                    break;
                }
            }
            updateBindings(name);
        }
    });
    updateBindings();
}

ThermostatControlPageLogic::~ThermostatControlPageLogic() = default;

bool ThermostatControlPageLogic::repeating() const
{
    return m_repeat->isActive();
}

void ThermostatControlPageLogic::setRecord(const QJsonObject &record)
{
    // An equal record raises no recordChanged, but the page is still redrawn below.
    const bool same = m_hasRecord && record == m_record;
    m_record = record;
    m_hasRecord = true;
    if (!same)
        emit recordChanged();
    updateBindings();
}

void ThermostatControlPageLogic::setPages(ThermostatPagesModel *pages)
{
    if (pages == m_pages)
        return;
    // Without this the former model's changes would keep reaching the page.
    disconnect(m_pagesConnection);
    m_pages = pages;
    if (m_pages)
        m_pagesConnection = connect(m_pages, &QAbstractItemModel::dataChanged, this,
                                    [this](const QModelIndex &from, const QModelIndex &to) {
                                        // The model reports a range of rows; a page outside it has
                                        // nothing new to take.
                                        if (m_index >= from.row() && m_index <= to.row())
                                            takeFromModel();
                                    });
    takeFromModel();
}

void ThermostatControlPageLogic::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    takeFromModel();
}

void ThermostatControlPageLogic::takeFromModel()
{
    // The model and the index may be set in either order: both setters come here, and nothing is
    // taken until the index names a row of the model.
    if (m_pages && m_index >= 0 && m_index < m_pages->rowCount())
        setRecord(m_pages->record(m_index));
}

// ---- tables

ThermostatControlPageLogic::Display ThermostatControlPageLogic::displayOf(const QJsonObject &r)
{
    // The order of the tests is the precedence: a commercial thermostat stays Commercial even with
    // a schedule running, and away hides a running program.
    if (Convert::equalsOne(field(r, "kind")))
        return Display::Commercial;
    if (Convert::equalsOne(field(r, "away")))
        return Display::Away;
    if (nonZero(r, "schedule"))
        return Display::ProgramOn;
    return Display::Mode;
}

QString ThermostatControlPageLogic::displayName(Display d)
{
    switch (d) {
    case Display::Commercial:
        return QStringLiteral("commercial");
    case Display::Away:
        return QStringLiteral("away");
    case Display::ProgramOn:
        return QStringLiteral("program");
    case Display::Mode:
        break;
    }
    return QStringLiteral("mode");
}

int ThermostatControlPageLogic::tempTopOf(Display d)
{
    return d == Display::Commercial ? 22 : 26;
}

int ThermostatControlPageLogic::stateTopOf(Display d)
{
    return d == Display::Commercial || d == Display::Away ? 86 : 94;
}

QString ThermostatControlPageLogic::temperature(const QJsonValue &value)
{
    // Texts like "abc" or "NaN" are no reading, whatever the service sent.
    if (value.isNull() || value.isBool())
        return QStringLiteral("--");
    // Null and booleans are turned away before this conversion, so neither can show up as a
    // temperature.
    const std::optional<double> n = Convert::toNumber(value);
    if (!n || !std::isfinite(*n))
        return QStringLiteral("--");
    return Convert::numberText(*n) + QChar(0x00B0);
}

QString ThermostatControlPageLogic::modeLineOf(const QJsonObject &r)
{
    // A thermostat that is not commercial has a mode line only while it is away.
    if (!Convert::equalsOne(field(r, "kind")))
        return Convert::equalsOne(field(r, "away")) ? QStringLiteral("Away (Unoccupied)") : QString();
    const bool isOverride = Convert::equalsOne(field(r, "forceUnocc")) || Convert::equalsOne(field(r, "overrState"));
    const double part = number(r, "schedulePart");
    double minutes = number(r, "overrTimer");
    if (!std::isfinite(minutes))
        minutes = 0;
    // A holiday outranks the schedule, and the tens tell them apart: schedulePart 3 is passed as
    // 23 during a holiday and as 13 under a schedule. With neither, the line names the plain mode.
    if (nonZero(r, "isHoliday"))
        return EquipmentMode::ConvertToString(20 + part, isOverride, minutes);
    if (nonZero(r, "schedule"))
        return EquipmentMode::ConvertToString(10 + part, isOverride, minutes);
    return EquipmentMode::ConvertToString(field(r, "mode"));
}

bool ThermostatControlPageLogic::stepsAllowed(const QJsonObject &r)
{
    if (Convert::equalsOne(field(r, "away")))
        return false;
    // The schedule's unoccupied period of a commercial thermostat is not
    // stepped from here; its override is.
    return !(Convert::equalsOne(field(r, "kind")) && nonZero(r, "schedule") && number(r, "schedulePart") == 3);
}

int ThermostatControlPageLogic::modeIndexIn(const QStringList &labels, double mode)
{
    // The position is looked up by label because the list offers only the available modes: mode 2
    // is index 1 in a list of Heat and Cool, and mode 0 is -1 there.
    static const QStringList names{QStringLiteral("Off"), QStringLiteral("Heat"), QStringLiteral("Cool"),
                                   QStringLiteral("Auto")};
    // Exact comparisons keep NaN, fractions and out-of-range numbers away from the cast and the
    // names.at() below.
    if (!(mode == 0 || mode == 1 || mode == 2 || mode == 3))
        return -1;
    return int(labels.indexOf(names.at(int(mode))));
}

// ---- redraw

void ThermostatControlPageLogic::updateBindings(const QString &event)
{
    if (event == Events::Equipment) {
        // Only the selected thermostat's page follows a local edit; it takes
        // the edited record from the model.
        const QString id = Convert::valueText(field(m_record, "id"));
        // Other pages ignore the edit, and so does a page whose record has no id, as an empty id
        // could match an empty selection.
        if (!m_hasRecord || id.isEmpty() || id != selectedThermostatId())
            return;
        m_record = Locations::equipmentObject();
    }
    ++m_redraws;
    const QJsonObject &r = m_record;
    const QString name = Convert::valueText(field(r, "name"));
    m_status->setName(name);

    // An offline page sets only its name, offline text, disabled steps and hidden bars. The
    // readings keep their last values, and showMode is not emitted.
    if (isOffline(r, m_hasRecord)) {
        m_status->setOffline(true);
        m_setPoints->setStepsEnabled(false);
        m_status->setOfflineText(name + QLatin1Char('\n') + QStringLiteral("OFFLINE"));
        m_bars->setVisible(false, false, false, false);
        tell();
        return;
    }
    m_status->setOffline(false);

    const QString temp = temperature(field(r, "temp"));
    m_readings->setTemp(temp, fontFor(temp, 48, 58));
    const QString cool = temperature(field(r, "cool"));
    m_setPoints->setCool(cool, fontFor(cool, 21, 24));
    const QString heat = temperature(field(r, "heat"));
    m_setPoints->setHeat(heat, fontFor(heat, 21, 24));
    const QJsonValue stateValue = field(r, "state");
    m_readings->setState(EquipmentState::ConvertToString(stateValue), int(Convert::toDouble(stateValue)));

    const Display d = displayOf(r);
    m_status->setDisplay(displayName(d));
    m_readings->setTops(tempTopOf(d), stateTopOf(d));
    // Exactly one bar shows, since displayOf() returns a single case.
    m_bars->setVisible(d == Display::Mode, d == Display::Away, d == Display::ProgramOn, d == Display::Commercial);
    const bool holiday = Convert::equalsOne(field(r, "isHoliday"));
    const bool schedule = Convert::equalsOne(field(r, "schedule"));
    // The two flags exclude each other: the first is set for a commercial thermostat in a holiday
    // or schedule, the second for one in neither. Both are off for the other displays.
    m_overrideBar->setEnabled(d == Display::Commercial && (holiday || schedule),
                              d == Display::Commercial && !holiday && !schedule);

    const double modeAvail = number(r, "modeavail");
    // NaN differs from itself, so two NaN values are counted as equal here; otherwise a record
    // without a readable modeavail would rebuild the list on each redraw.
    if (!m_modeAvailSet || !(modeAvail == m_modeAvail || (std::isnan(modeAvail) && std::isnan(m_modeAvail)))) {
        m_modeAvailSet = true;
        m_modeAvail = modeAvail;
        m_modeBar->setModeList(EquipmentMode::ConvertToArray(field(r, "modeavail")).value_or(QStringList()));
        m_modeSet = false; // the new list needs its selection
    }

    const double mode = number(r, "mode");
    // Compared in the same NaN-proof way. m_modeSet is false after a new list, which forces this
    // block to run even if the mode stayed the same.
    if (!m_modeSet || !(mode == m_modeIndex || (std::isnan(mode) && std::isnan(m_modeIndex)))) {
        m_modeSet = true;
        m_modeIndex = mode;
        // Mode 1 passes true, false for the first two flags, mode 2 false, true, and mode 3 true
        // for both. Any other value leaves what was shown before.
        if (mode == 0)
            m_setPoints->setShown(false, false, false, true);
        else if (mode == 1 || mode == 2 || mode == 3)
            m_setPoints->setShown(mode != 2, mode != 1, true, false);
    }
    // Looked up after the list was renewed above, since the index is a position in that list.
    m_modeBar->setModeSelectedIndex(modeIndexIn(m_modeBar->modeList(), mode));
    m_readings->setModeLine(modeLineOf(r));
    m_setPoints->setStepsEnabled(stepsAllowed(r));

    tell();
    // Emitted after tell(), so the parts have announced the new list before the selection is shown
    // in it.
    emit showMode(m_modeBar->modeSelectedIndex());
}

void ThermostatControlPageLogic::tell()
{
    // The parts are told once, after their values are set, so a listener does not meet a
    // half-updated page. The offline path ends here too.
    for (ScreenPart *part : std::initializer_list<ScreenPart *>{m_status, m_readings, m_setPoints, m_bars, m_modeBar,
                                                                m_overrideBar})
        part->changed();
}

// ---- buttons

void ThermostatControlPageLogic::stopRepeat()
{
    m_repeat->stop();
}

void ThermostatControlPageLogic::raise(const QString &name, QObject *related)
{
    Locations::events()->fire(name, related);
}

void ThermostatControlPageLogic::stepPressed(const QString &kind)
{
    // Checked again at the press, although the steps are also disabled on the page: the record may
    // have gone offline or away in between.
    if (!stepsAllowed(m_record) || m_status->offline())
        return;
    stopRepeat();
    // Anything but "cooler" counts as warmer. A press only starts the timer; the first step of a
    // hold comes with its first tick.
    m_repeatRequest = kind == QLatin1String("cooler") ? Events::EquipmentCooler : Events::EquipmentWarmer;
    m_repeat->start();
}

void ThermostatControlPageLogic::stepReleased()
{
    stopRepeat();
}

void ThermostatControlPageLogic::stepClicked(const QString &kind)
{
    if (!stepsAllowed(m_record) || m_status->offline())
        return;
    // Ends a running repeat, then steps once. A tap shorter than RepeatMs therefore makes exactly
    // this one step.
    stopRepeat();
    raise(kind == QLatin1String("cooler") ? Events::EquipmentCooler : Events::EquipmentWarmer);
}

void ThermostatControlPageLogic::mode_changingHandler(int index)
{
    stopRepeat();
    // A position the list does not have names no mode.
    const QStringList modes = m_modeBar->modeList();
    // An index of -1, or one left over from a longer list, fires nothing.
    if (index < 0 || index >= modes.size())
        return;
    raise(Events::equipmentMode(modes.at(index)));
    // A carried-out pick has redrawn the page by now; a refused one leaves
    // the record's mode, and the bar must say so.
    emit showMode(m_modeBar->modeSelectedIndex());
}

// The button goes along as the event's related object, as it does for the override, away and
// program buttons below.
void ThermostatControlPageLogic::modeButtonClicked(QObject *button)
{
    raise(Events::EquipmentModePopup, button);
}

void ThermostatControlPageLogic::overrideButtonClicked(QObject *button)
{
    raise(Events::EquipmentOverridePopup, button);
}

void ThermostatControlPageLogic::awayButtonClicked(QObject *button)
{
    raise(Events::EquipmentAwayToggle, button);
}

void ThermostatControlPageLogic::programButtonClicked(QObject *button)
{
    raise(Events::EquipmentProgramToggle, button);
}

void ThermostatControlPageLogic::removed()
{
    // From here on list and edit events no longer redraw the page. The timer must stop as well, or
    // a button held at removal would go on raising steps.
    m_listening = false;
    stopRepeat();
}
