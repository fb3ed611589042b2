// Arbitrary answer bodies for every Locations operation, then selection and
// edits on whatever got stored. The first byte picks the operation.

#include "controllers/Locations.h"
#include "utils/types/Convert.h"
#include "utils/types/EquipmentMode.h"
#include "utils/types/EquipmentState.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

namespace {

const char *const Operations[] = {"refresh", "mode",  "vacation",        "holiday",      "schedule",
                                  "message", "fan",   "forceUnoccupied", "overrideTime", "sensors"};
// The count follows the table, so a name added above becomes reachable without touching the modulo
// that picks it.
constexpr int OperationCount = sizeof(Operations) / sizeof(Operations[0]);

void check(bool ok)
{
    // Unlike assert, abort still fires in a build with NDEBUG, and the fuzzer records it as a
    // crash with its input.
    if (!ok)
        std::abort();
}

// Holds after each store, selection or reset: an empty list has no current objects, any other list
// has an index within it.
void checkSelection()
{
    const int n = int(Locations::locations().size());
    if (n == 0) {
        check(Locations::locationSelectedIndex() == -1 || !Locations::hasLocations());
        check(!Locations::hasLocationObject() && !Locations::hasEquipmentObject());
        return;
    }
    check(Locations::locationSelectedIndex() >= 0 && Locations::locationSelectedIndex() < n);
    check(Locations::hasLocationObject());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // QCoreApplication keeps a reference to argc and uses argv for its whole life, and a process
    // may have just one, so all are static and outlive the call.
    static int argc = 1;
    static char name[] = "fuzz_locations_answers";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    if (size == 0)
        return 0;
    Locations::resetForTest();
    const uint8_t pick = data[0];
    QString op = QString::fromLatin1(Operations[pick % OperationCount]);
    // Picks 250 to 255 land on table entries 0 to 5, so 250 gives "fault:refresh" and 255
    // "fault:message".
    if (pick >= 250)
        op.prepend(QLatin1String("fault:"));
    // The input has no terminating null, hence the explicit length; a one-byte input gives an
    // empty body.
    const QString body = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    // A body tried as a refresh too, so every input also reaches the list.
    Locations::injectAnswerForTest(QStringLiteral("refresh"), body);
    Locations::injectAnswerForTest(op, body);
    checkSelection();

    const int n = int(Locations::locations().size());
    // Ranges from -1 to n, one past each end: with n = 3, pick 4 asks for index 3. The + 2 also
    // keeps the divisor above zero for an empty list.
    Locations::setLocationSelectedIndex(int(pick % (n + 2)) - 1);
    checkSelection();
    const int e = int(Locations::locationObject().value(QStringLiteral("equipment")).toArray().size());
    // Dividing by 7 first keeps this index from moving in step with the location's.
    Locations::setEquipmentSelectedIndex(int(pick / 7 % (e + 2)) - 1);
    checkSelection();

    // A copy by value, so later changes to the list cannot alter it.
    const QJsonArray stored = Locations::baseline();
    Locations::setSetpoint(+1);
    Locations::setMode(QStringLiteral("Auto"));
    Locations::setSetpoint(-1);
    Locations::setMode(QStringLiteral("heat"));
    Locations::setMode(pick % 4);
    Locations::setSetpoint(+1);
    Locations::setEquipmentField(QStringLiteral("away"), 1);
    check(Locations::baseline() == stored); // edits never reach the baseline

    const QJsonObject eq = Locations::equipmentObject();
    (void)EquipmentState::ConvertToString(eq.value(QStringLiteral("state")));
    (void)EquipmentMode::ConvertToString(eq.value(QStringLiteral("mode")), Convert::equalsOne(eq.value(QStringLiteral("overrState"))),
                                         Convert::toDouble(eq.value(QStringLiteral("overrTimer"))));
    (void)EquipmentMode::ConvertToArray(eq.value(QStringLiteral("modeavail")));
    (void)Convert::temperatureText(eq.value(QStringLiteral("temp")));
    (void)Locations::alertCount();
    (void)Locations::equipmentCount();
    (void)Locations::equipmentSensors();

    // Accepting makes the edits the new baseline, so the reset after it must leave both lists
    // equal.
    Locations::acceptLocations();
    check(Locations::baseline() == Locations::locations());
    Locations::resetLocations();
    check(Locations::baseline() == Locations::locations());
    checkSelection();
    return 0;
}
