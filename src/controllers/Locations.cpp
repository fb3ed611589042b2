/*
 * Keeps the account's thermostats as JSON, in a working list that takes the edits and a baseline
 * to fall back on, with the selection held as two indices. Records are looked up from the indices
 * on each read, and edits are written back through storeEquipment or writeById. A perform method
 * hands a TessalyCloud call to the holder of its operation; the answer passes handleAnswer, then
 * succeed or fail, and ends as a "<op>_success" or "<op>_fault" event. Events carry no data, so
 * state must be stored before the event fires.
 */
#include "controllers/Locations.h"

#include "controllers/Events.h"
#include "controllers/Login.h"
#include "services/AnswerWorker.h"
#include "services/PendingCall.h"
#include "services/TessalyCloud.h"
#include "utils/Clock.h"
#include "utils/EventChannel.h"
#include "utils/types/Convert.h"


#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace {

const QString KeyEquipment = QStringLiteral("equipment");
const QString KeyAlerts = QStringLiteral("alerts");

// The operations that answer through a holder of their own.
enum Op {
    // Each value is an index into both Ops and State::holders, so a new operation needs its row in
    // Ops at the same position. OpCount sizes both arrays and must stay last.
    OpRefresh,
    OpMode,
    OpVacation,
    OpHoliday,
    OpSchedule,
    OpMessage,
    OpFan,
    OpForceUnoccupied,
    OpOverrideTime,
    OpSensors,
    OpCount
};

struct OpInfo
{
    const char *event;    // prefix of "<event>_success" / "<event>_fault"
    // The second slot is nullptr where the operation has no alias; inject skips it.
    const char *names[2]; // names accepted by injectAnswerForTest
};

const OpInfo Ops[OpCount] = {
    {"refresh", {"refresh", nullptr}},
    {"mode", {"mode", "change"}},
    {"vacation", {"vacation", "away"}},
    {"holiday", {"holiday", nullptr}},
    {"schedule", {"schedule", nullptr}},
    {"message", {"message", nullptr}},
    {"fan", {"fan", nullptr}},
    {"forceunocc", {"forceUnoccupied", "forceunocc"}},
    {"overridetime", {"overrideTime", "overridetime"}},
    {"sensors", {"sensors", nullptr}},
};

// Made on first use by st() and destroyed by resetForTest, so a reference to it must not be kept
// across a reset.
struct State
{
    QJsonArray locations; // the working list
    // The list as last set or accepted. Edits of the selected thermostat stay out of it until
    // acceptLocations, and resetLocations brings it back.
    QJsonArray baseline;
    // Turns true with the first setLocations and stays true even for an empty list, whereas
    // locationDataAvailable then goes false.
    bool hasList = false;
    bool locationDataAvailable = false;
    QDateTime locationLastUpdate;
    // May lie outside the list, for example -1 after an empty one, so records are reached through
    // locationIndex and equipmentIndex, which check the range.
    int locationSelectedIndex = 0;
    int equipmentSelectedIndex = 0;
    QJsonArray equipmentSensors;
    // The thermostat the sensors call in flight asked about.
    std::optional<QString> sensorsId;
    // One holder for each operation: a new call takes the place of the one in flight for the same
    // operation and leaves the other operations' calls alone.
    std::unique_ptr<CallResponder> holders[OpCount];
};

std::unique_ptr<State> &statePtr()
{
    static std::unique_ptr<State> s;
    return s;
}

State &st()
{
    auto &s = statePtr();
    if (!s)
        s = std::make_unique<State>();
    return *s;
}

std::unique_ptr<EventChannel> &channelPtr()
{
    static std::unique_ptr<EventChannel> c;
    return c;
}

void fire(const QString &name)
{
    Locations::events()->fire(name);
}

int equipmentCountOf(const QJsonValue &location)
{
    return int(location.toObject().value(KeyEquipment).toArray().size());
}

// The selected location's position, or -1 when there is none.
int locationIndex()
{
    const State &s = st();
    const int i = s.locationSelectedIndex;
    return (i >= 0 && i < s.locations.size()) ? i : -1;
}

// Gives -1 when there is no location or the stored index does not fit it. Index 2 in a location
// with two thermostats, at 0 and 1, gives -1.
int equipmentIndex()
{
    const int li = locationIndex();
    if (li < 0)
        return -1;
    const int i = st().equipmentSelectedIndex;
    return (i >= 0 && i < equipmentCountOf(st().locations.at(li))) ? i : -1;
}

// Writes the selected thermostat back into the working list. Only the path
// to it (the list, its location, that location's equipment) is detached; every
// other record stays shared.
void storeEquipment(QJsonObject record)
{
    // Both positions are taken before the location's slot is emptied below; after that,
    // equipmentIndex would find no equipment and give -1.
    const int li = locationIndex();
    const int ei = equipmentIndex();
    if (li < 0 || ei < 0)
        return;
    State &s = st();
    QJsonObject location = s.locations.at(li).toObject();
    QJsonArray equipment = location.value(KeyEquipment).toArray();
    // Each level lets go of the next before writing it, so nothing below the
    // edited path is copied.
    s.locations[li] = QJsonValue();
    location.remove(KeyEquipment);
    equipment[ei] = std::move(record);
    location.insert(KeyEquipment, std::move(equipment));
    s.locations[li] = std::move(location);
}

// The bound is 2 to the power of 53, up to which a double holds each whole number exactly. 72.0 is
// stored as the integer 72, 20.5 stays a double, and NaN fails the comparison and takes the last
// line.
QJsonValue numberValue(double d)
{
    // Whole numbers stay integers so they read and travel as "72".
    if (std::fabs(d) < 9007199254740992.0 && d == std::trunc(d))
        return QJsonValue(qint64(d));
    return QJsonValue(d);
}

// Null, missing, array and object values become an invalid QVariant; true and false travel as 1
// and 0.
QVariant wireValue(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Double:
        return v.toDouble();
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Bool:
        return v.toBool() ? 1 : 0;
    default:
        return {};
    }
}

// Uses the same conversion as writeById, so an id taken here can be matched there whichever JSON
// type the record stores it in.
QString idText()
{
    return Convert::valueText(Locations::equipmentObject().value(QStringLiteral("id")));
}

// --- answers -----------------------------------------------------------------

void succeed(Op op, const QJsonObject &answer)
{
    State &s = st();
    switch (op) {
    // setLocations fires its own event, so listeners hear "locations" before "refresh_success". An
    // answer without stats sets an empty list.
    case OpRefresh: {
        const QJsonValue stats = answer.value(QStringLiteral("result")).toObject().value(QStringLiteral("stats"));
        Locations::setLocations(stats.toArray());
        break;
    }
    case OpSensors:
        // A late answer about a thermostat no longer selected would show its
        // readings under another one; the list stays empty until the next poll.
        if (!s.sensorsId || *s.sensorsId == idText())
            s.equipmentSensors = answer.value(QStringLiteral("sensors")).toArray();
        // Cleared whether or not the readings were taken, since the question they answer is
        // closed.
        s.sensorsId.reset();
        break;
    // The other answers change no state here; the event is their whole effect.
    default:
        break;
    }
    fire(QLatin1String(Ops[op].event) + QLatin1String("_success"));
}

// For sensors the old readings go before the event fires, so a listener finds an empty list and
// not stale values.
void fail(Op op)
{
    if (op == OpSensors) {
        st().equipmentSensors = QJsonArray();
        st().sensorsId.reset();
    }
    fire(QLatin1String(Ops[op].event) + QLatin1String("_fault"));
}

// `parsed` is the answer object, none when the answer was empty or not JSON.
void handleAnswer(Op op, const std::optional<QJsonObject> &parsed)
{
    if (!parsed) {
        fail(op);
        return;
    }
    const QJsonObject &answer = *parsed;
    // An answer object is not yet a success: its result must count as true, otherwise the fault
    // event goes out and the lists stay as they were.
    if (!Convert::countsAsTrue(answer.value(QStringLiteral("result")))) {
        fail(op);
        return;
    }
    if (op == OpRefresh) {
        // A list that is present but not a list is a broken answer, not an
        // empty account: keep what is shown.
        const QJsonValue stats = answer.value(QStringLiteral("result")).toObject().value(QStringLiteral("stats"));
        if (!stats.isUndefined() && !stats.isArray()) {
            fail(op);
            return;
        }
    }
    succeed(op, answer);
}

// The callbacks capture the operation and not the holder, and look the holder up again when an
// answer comes. Should the slot be empty by then, the answer is handled as undefined instead of
// through a null pointer.
CallResponder &holder(Op op)
{
    auto &h = st().holders[op];
    if (!h) {
        h = std::make_unique<CallResponder>(
            [op] {
                const auto &self = st().holders[op];
                // Parsed on the answer worker; only the checks and the store run here.
                handleAnswer(op, Convert::answerOf(self ? self->lastDecoded() : QJsonValue(QJsonValue::Undefined)));
            },
            [op] { fail(op); });
    }
    return *h;
}

// Starts a thermostat operation; without a selected thermostat nothing is sent.
bool needsThermostat(Op op)
{
    if (Locations::hasEquipmentObject())
        return true;
    // This call supersedes one still in flight, as a sent one would.
    holder(op).setCall(nullptr);
    // The fault event fires before the calling perform method returns, so its listeners run inside
    // that call.
    fail(op);
    return false;
}

} // namespace

// --- channel and state ------------------------------------------------------------

EventChannel *Locations::events()
{
    auto &c = channelPtr();
    if (!c)
        c = std::make_unique<EventChannel>();
    return c.get();
}

// Destroying the channel also ends the connections made to it; listeners have to connect again to
// the one events() makes next.
void Locations::resetForTest()
{
    statePtr().reset();
    channelPtr().reset();
}

// --- list and baseline ---------------------------------------------------------------

QJsonArray Locations::locations()
{
    return st().locations;
}

bool Locations::hasLocations()
{
    return st().hasList;
}

void Locations::setLocations(const QJsonArray &list)
{
    State &s = st();
    // The lists being replaced may be the last holders of a whole account:
    // they are freed on the answer worker.
    AnswerWorker::discard(std::exchange(s.locations, Convert::clone(list)));
    AnswerWorker::discard(std::exchange(s.baseline, Convert::clone(list)));
    // The flags and the time are set before the selection is checked, because that check may
    // already fire events. When a list of 3 locations with index 2 selected shrinks to 1,
    // "locationSelectedIndex" goes out first, with the index at 0, and "locations" follows.
    s.hasList = true;
    s.locationDataAvailable = !s.locations.isEmpty();
    s.locationLastUpdate = Clock::current().now();
    updateSelectedObjects();
    fire(Events::Locations);
}

QJsonArray Locations::baseline()
{
    return st().baseline;
}

bool Locations::locationDataAvailable()
{
    return st().locationDataAvailable;
}

void Locations::setLocationDataAvailable(bool available)
{
    st().locationDataAvailable = available;
    fire(Events::Locations);
}

QDateTime Locations::locationLastUpdate()
{
    return st().locationLastUpdate;
}

void Locations::setLocationLastUpdate(const QDateTime &when)
{
    st().locationLastUpdate = when;
    fire(Events::Locations);
}

void Locations::resetLocations()
{
    // The local copy holds the list on its own while setLocations replaces the baseline it came
    // from. The reset also renews the update time, clears the sensor readings and fires
    // "locations", like a fresh list.
    const QJsonArray base = st().baseline;
    setLocations(base);
}

// Makes the edits made so far the state that resetLocations returns to. No event fires, and the
// selection and sensor readings stay.
void Locations::acceptLocations()
{
    State &s = st();
    s.baseline = Convert::clone(s.locations);
    s.locationLastUpdate = Clock::current().now();
}

// --- selection -------------------------------------------------------------------------

int Locations::locationSelectedIndex()
{
    return st().locationSelectedIndex;
}

// The index is stored as given and then corrected through a nested call. Index 5 with 3 locations
// is set to 2 and announced inside updateSelectedObjects, then announced again here; listeners
// read 2 both times.
void Locations::setLocationSelectedIndex(int index)
{
    st().locationSelectedIndex = index;
    updateSelectedObjects();
    fire(Events::LocationSelectedIndex);
}

int Locations::equipmentSelectedIndex()
{
    return st().equipmentSelectedIndex;
}

// An index that is too high is pulled back to the last thermostat, but a negative one is kept and
// means that none is selected.
void Locations::setEquipmentSelectedIndex(int index)
{
    st().equipmentSelectedIndex = index;
    updateSelectedObjects();
    fire(Events::EquipmentSelectedIndex);
}

// Brings the indices back into the list after either has changed. The recursion ends because a
// corrected index passes its own test: with an empty list the location index becomes -1, which is
// not above n - 1, and the next list that has entries moves it to 0. The sensor readings are
// dropped on each pass, as they belong to the thermostat selected before.
void Locations::updateSelectedObjects()
{
    State &s = st();
    const int n = int(s.locations.size());
    if (s.locationSelectedIndex > n - 1)
        setLocationSelectedIndex(n - 1);
    else if (n > 0 && s.locationSelectedIndex < 0)
        setLocationSelectedIndex(0);

    // Read again here, since the correction above may have moved the location. An equipment index
    // that still fits is kept: 1 stays 1 in a new location with two thermostats.
    const int li = locationIndex();
    const int e = li >= 0 ? equipmentCountOf(s.locations.at(li)) : 0;
    if (e > 0 && s.equipmentSelectedIndex > e - 1)
        setEquipmentSelectedIndex(e - 1);

    // The records are derived from the indices on every read.
    s.equipmentSensors = QJsonArray();
}

bool Locations::hasLocationObject()
{
    return locationIndex() >= 0;
}

QJsonObject Locations::locationObject()
{
    const int li = locationIndex();
    return li >= 0 ? st().locations.at(li).toObject() : QJsonObject();
}

bool Locations::hasEquipmentObject()
{
    return equipmentIndex() >= 0;
}

// Gives a copy that shares its data until changed; an edit reaches the list when the record is
// passed to storeEquipment.
QJsonObject Locations::equipmentObject()
{
    const int ei = equipmentIndex();
    if (ei < 0)
        return {};
    return locationObject().value(KeyEquipment).toArray().at(ei).toObject();
}

QJsonArray Locations::equipmentSensors()
{
    return st().equipmentSensors;
}

int Locations::alertCount()
{
    int count = 0;
    // Sums over all locations, not just the selected one. std::as_const keeps the loop from
    // detaching the shared list, and a record without an alerts array adds 0.
    for (const QJsonValue &location : std::as_const(st().locations))
        for (const QJsonValue &equipment : location.toObject().value(KeyEquipment).toArray())
            count += int(equipment.toObject().value(KeyAlerts).toArray().size());
    return count;
}

int Locations::equipmentCount()
{
    int count = 0;
    for (const QJsonValue &location : std::as_const(st().locations))
        count += equipmentCountOf(location);
    return count;
}

// --- local edits ----------------------------------------------------------------------------

void Locations::setSetpoint(double step)
{
    // step multiplies the thermostat's own tempDelta: step -2 with tempDelta 0.5 lowers the set
    // point by 1.
    if (!hasLocationObject() || !hasEquipmentObject())
        return;
    QJsonObject e = equipmentObject();
    const double mode = Convert::toDouble(e.value(QStringLiteral("mode")));
    if (mode == 0)
        return;
    const double readHeat = Convert::toDouble(e.value(QStringLiteral("heat")));
    const double readCool = Convert::toDouble(e.value(QStringLiteral("cool")));
    const double delta = Convert::toDouble(e.value(QStringLiteral("tempDelta")));
    const double diff = Convert::toDouble(e.value(QStringLiteral("tempDiff")));
    const double heatMin = Convert::toDouble(e.value(QStringLiteral("heatMin")));
    const double heatMax = Convert::toDouble(e.value(QStringLiteral("heatMax")));
    const double coolMin = Convert::toDouble(e.value(QStringLiteral("coolMin")));
    const double coolMax = Convert::toDouble(e.value(QStringLiteral("coolMax")));

    // A fractional step must not add binary noise (20.1 + 0.1 is 20.200000000000003
    // in doubles): results keep no more decimals than the values they came from.
    int places = 0;
    // Finds the longest fraction among the four values: 20.5 and 0.25 give 2 places. Six is the
    // most that is kept.
    for (const double d : {readHeat, readCool, delta, diff}) {
        const QString t = Convert::numberText(d);
        const qsizetype point = t.indexOf(QLatin1Char('.'));
        if (point >= 0)
            places = std::max(places, int(t.size() - point - 1));
    }
    places = std::min(places, 6);
    const auto tidy = [places](double d) {
        return std::isfinite(d) ? QString::number(d, 'f', places).toDouble() : d;
    };

    double heat = readHeat;
    double cool = readCool;
    // The sum is rounded first and limited after, so a limit is taken over exactly as given: 70
    // stepped by 2 with heatMax 71 ends at 71. A limit that is NaN compares false and does not
    // bind.
    const auto stepHeat = [&] {
        heat = tidy(heat + delta * step);
        if (heat < heatMin)
            heat = heatMin;
        if (heat > heatMax)
            heat = heatMax;
    };
    const auto stepCool = [&] {
        cool = tidy(cool + delta * step);
        if (cool < coolMin)
            cool = coolMin;
        if (cool > coolMax)
            cool = coolMax;
    };

    bool heatMoves = false;
    bool coolMoves = false;
    if (mode == 1) {
        stepHeat();
        heatMoves = true;
    } else if (mode == 2) {
        stepCool();
        coolMoves = true;
    } else if (mode == 3) {
        stepCool();
        stepHeat();
        // The limits can leave the cooling point below the heating point; it is then put 1 above,
        // before the gap is checked.
        if (cool < heat)
            cool = tidy(heat + 1);
        if (tidy(cool - heat) < diff) {
            // When the gap is smaller than tempDiff, the point in the direction of the step holds
            // and the other gives way. With heat 70, cool 72, tempDelta 1 and tempDiff 4, step 1
            // gives 71 and 73, and heat drops to 69; step -1 gives 69 and 71, and cool rises to
            // 73.
            if (step >= 0)
                heat = tidy(cool - diff);
            else
                cool = tidy(heat + diff);
        }
        // In auto mode both points move or neither does. With heat 70, cool 74, tempDiff 4 and
        // coolMax 74, a step up leaves cool at 74 and pushes heat back to 70, so nothing is stored
        // and no event fires.
        if (cool == readCool || heat == readHeat)
            return;
        heatMoves = coolMoves = true;
    }
    // A set point that is not a number cannot be stepped; storing NaN would
    // put "no value" into the record and onto the wire.
    if ((heatMoves && !std::isfinite(heat)) || (coolMoves && !std::isfinite(cool)))
        return;

    // Both points are written, including one that did not move. One that is not finite is left
    // out, so a missing cooling point does not stop a step in heat mode.
    if (std::isfinite(cool))
        e.insert(QStringLiteral("cool"), numberValue(cool));
    if (std::isfinite(heat))
        e.insert(QStringLiteral("heat"), numberValue(heat));
    storeEquipment(std::move(e));
    fire(Events::Equipment);
}

void Locations::setMode(const QVariant &labelOrCode)
{
    if (!hasEquipmentObject())
        return;
    QJsonObject e = equipmentObject();
    // Reads the record being edited, so a read after a write below sees the new value.
    const auto number = [&e](const char *key) { return Convert::toDouble(e.value(QLatin1String(key))); };
    const auto write = [&e](const char *key, double value) {
        if (std::isfinite(value))
            e.insert(QLatin1String(key), numberValue(value));
    };

    double mode = 0;
    // A string is taken as a label, in upper or lower case, so the text "2" matches none and
    // changes nothing. Any other type must convert to a finite number, which sets the mode and
    // leaves the set points alone.
    if (labelOrCode.typeId() == QMetaType::QString) {
        const QString label = labelOrCode.toString().toLower();
        if (label == QLatin1String("off")) {
            mode = 0;
        } else if (label == QLatin1String("heat")) {
            mode = 1;
            if (number("heat") < number("heatMin"))
                write("heat", number("heatMin"));
        } else if (label == QLatin1String("cool")) {
            mode = 2;
            if (number("cool") > number("coolMax"))
                write("cool", number("coolMax"));
        } else if (label == QLatin1String("auto")) {
            mode = 3;
            if (number("cool") < number("coolMin"))
                write("cool", number("coolMin"));
            if (number("heat") > number("heatMax"))
                write("heat", number("heatMax"));
            // Read after the two limits above have been applied, so the gap is judged on the
            // corrected values. With tempDiff 4, cool 37 leaves 33 for heat, which is below 35, so
            // the pair becomes 35 and 39; heat 72 with cool 70 becomes heat 66.
            const double heat = number("heat");
            const double cool = number("cool");
            const double diff = number("tempDiff");
            // The heating set point never starts below 35 in auto mode.
            if (cool - diff < 35) {
                write("heat", 35);
                write("cool", 35 + diff);
            } else if (heat >= cool || heat > cool - diff) {
                write("heat", cool - diff);
            }
        } else {
            return; // not a mode label: nothing to set
        }
    } else {
        bool ok = false;
        mode = labelOrCode.toDouble(&ok);
        if (!ok || !std::isfinite(mode))
            return;
    }
    e.insert(QStringLiteral("mode"), numberValue(mode));
    storeEquipment(std::move(e));
    fire(Events::Equipment);
}

// Changes the working list alone and fires no event, so a caller that wants the screens to redraw
// has to announce it. resetLocations takes the change back.
void Locations::setEquipmentField(const QString &field, const QJsonValue &value)
{
    if (!hasEquipmentObject())
        return;
    QJsonObject e = equipmentObject();
    e.insert(field, value);
    storeEquipment(std::move(e));
}

namespace {
// Stops at the first record with this id; a later duplicate keeps its old value. The changed
// record, its equipment array and its location are put back from the inside out, because each was
// taken out as a copy.
bool writeById(QJsonArray &list, const QString &id, const QString &field, const QJsonValue &value)
{
    for (qsizetype li = 0; li < list.size(); ++li) {
        QJsonObject location = list.at(li).toObject();
        QJsonArray equipment = location.value(KeyEquipment).toArray();
        for (qsizetype ei = 0; ei < equipment.size(); ++ei) {
            QJsonObject e = equipment.at(ei).toObject();
            if (Convert::valueText(e.value(QStringLiteral("id"))) != id)
                continue;
            e.insert(field, value);
            equipment[ei] = std::move(e);
            location.insert(KeyEquipment, std::move(equipment));
            list[li] = std::move(location);
            return true;
        }
    }
    return false;
}
} // namespace

// Goes by id and not by the selection, so it also reaches a thermostat that is no longer selected.
// No event fires.
bool Locations::writeConfirmedField(const QString &id, const QString &field, const QJsonValue &value)
{
    if (id.isEmpty())
        return false;
    State &s = st();
    // Two separate statements, so that a hit in the working list does not skip the baseline. With
    // the value in both, a later resetLocations keeps it.
    const bool inList = writeById(s.locations, id, field, value);
    const bool inBaseline = writeById(s.baseline, id, field, value);
    return inList || inBaseline;
}

// --- operations ------------------------------------------------------------------------------

void Locations::performRefresh()
{
    // Needs no selected thermostat, unlike the other operations, since it is what fills the list.
    CallResponder &h = holder(OpRefresh);
    TessalyCloud cloud;
    h.setCall(cloud.refresh(Login::username(), Login::token(), Login::version()));
}

bool Locations::isRefreshPending()
{
    // Looks at the slot directly, because holder() would make a responder just to answer the
    // question.
    const auto &h = st().holders[OpRefresh];
    return h && h->isPending();
}

void Locations::performModeSend()
{
    if (!needsThermostat(OpMode))
        return;
    // Sends the set points and the mode as they stand in the working list, so local edits must be
    // stored before this call.
    const QJsonObject e = equipmentObject();
    TessalyCloud cloud;
    holder(OpMode).setCall(cloud.change(Login::username(), Login::token(), idText(),
                                        wireValue(e.value(QStringLiteral("heat"))),
                                        wireValue(e.value(QStringLiteral("cool"))),
                                        wireValue(e.value(QStringLiteral("mode"))), QVariant(), QVariant()));
}

void Locations::performVacationSend(int away)
{
    if (!needsThermostat(OpVacation))
        return;
    TessalyCloud cloud;
    holder(OpVacation).setCall(cloud.away(Login::username(), Login::token(), idText(), away));
}

void Locations::performHolidaySend(int holiday)
{
    if (!needsThermostat(OpHoliday))
        return;
    TessalyCloud cloud;
    holder(OpHoliday).setCall(cloud.holiday(Login::username(), Login::token(), idText(), holiday));
}

void Locations::performScheduleSend(int schedule)
{
    if (!needsThermostat(OpSchedule))
        return;
    TessalyCloud cloud;
    // The same cloud call as performModeSend, with just the schedule filled in. Its own holder
    // makes the answer arrive as a schedule event and leaves a mode send in flight alone.
    holder(OpSchedule).setCall(cloud.change(Login::username(), Login::token(), idText(), QVariant(), QVariant(),
                                            QVariant(), QVariant(), schedule));
}

void Locations::performMessageSend(const QString &text)
{
    if (!needsThermostat(OpMessage))
        return;
    TessalyCloud cloud;
    holder(OpMessage).setCall(cloud.message(Login::username(), Login::token(), idText(), text));
}

void Locations::performFanSend(int fan)
{
    if (!needsThermostat(OpFan))
        return;
    TessalyCloud cloud;
    holder(OpFan).setCall(cloud.fan(Login::username(), Login::token(), idText(), fan));
}

void Locations::performForceUnoccupiedSend(int forceUnoccupied)
{
    if (!needsThermostat(OpForceUnoccupied))
        return;
    TessalyCloud cloud;
    holder(OpForceUnoccupied)
        .setCall(cloud.forceUnoccupied(Login::username(), Login::token(), idText(), forceUnoccupied));
}

void Locations::performOverrideTimeSend(int minutes)
{
    if (!needsThermostat(OpOverrideTime))
        return;
    TessalyCloud cloud;
    holder(OpOverrideTime).setCall(cloud.overrideTime(Login::username(), Login::token(), idText(), minutes));
}

void Locations::performSensors()
{
    if (!needsThermostat(OpSensors))
        return;
    TessalyCloud cloud;
    // Noted before the call starts, so that succeed can compare the id asked about with the one
    // selected when the answer comes. A newer request overwrites it, just as its call replaces the
    // older one.
    st().sensorsId = idText();
    holder(OpSensors).setCall(cloud.sensors(Login::username(), Login::token(), *st().sensorsId));
}

// Empties the holders but keeps them, along with the lists and the selection. The noted sensors id
// goes too, since the call it belonged to has been let go.
void Locations::dropPendingCalls()
{
    for (auto &h : st().holders)
        if (h)
            h->setCall(nullptr);
    st().sensorsId.reset();
}

namespace {
void inject(const QString &operation, const std::function<std::optional<QJsonObject>()> &answer)
{
    const bool fault = operation.startsWith(QLatin1String("fault:"));
    // "fault:" has 6 characters, so "fault:mode" leaves "mode". A name that is not in Ops does
    // nothing.
    const QString name = fault ? operation.mid(6) : operation;
    for (int op = 0; op < OpCount; ++op) {
        for (const char *n : Ops[op].names) {
            if (n && name == QLatin1String(n)) {
                // Makes sure the holder exists, as after a real call, but starts none; the answer
                // goes straight to handleAnswer. The answer function runs just when no fault is
                // asked for.
                holder(Op(op));
                if (fault)
                    fail(Op(op));
                else
                    handleAnswer(Op(op), answer());
                return;
            }
        }
    }
}
} // namespace

void Locations::injectAnswerForTest(const QString &operation, const QString &body)
{
    inject(operation, [&body] { return Convert::parseAnswer(body); });
}

void Locations::injectDecodedAnswerForTest(const QString &operation, const QJsonValue &decoded)
{
    inject(operation, [&decoded] { return Convert::answerOf(decoded); });
}
