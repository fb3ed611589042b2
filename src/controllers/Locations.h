#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>

class EventChannel;

// The thermostat model: the account's locations as the service last described
// them (working list), the undo baseline, the selection with the records
// derived from it, the last sensors answer, local set-point and mode edits,
// and every thermostat operation. Class-level state only.
//
// Records are JSON values held by value: the working list and the baseline are
// separate values, so an edit of one never shows in the other. Nobody keeps a
// pointer into a list; screens read the selected records through these calls
// on every redraw, and edit them through setSetpoint, setMode and
// setEquipmentField.
class Locations
{
public:
    Locations() = delete;

    static EventChannel *events();
    static void resetForTest();

    // -- list and baseline
    static QJsonArray locations();              // the working list
    static bool hasLocations();                 // false before the first store
    static void setLocations(const QJsonArray &list);
    static QJsonArray baseline();               // for tests and diagnostics only
    static bool locationDataAvailable();
    static void setLocationDataAvailable(bool available);
    static QDateTime locationLastUpdate();
    static void setLocationLastUpdate(const QDateTime &when);
    static void resetLocations();
    static void acceptLocations();

    // -- selection
    static int locationSelectedIndex();
    static void setLocationSelectedIndex(int index);
    static int equipmentSelectedIndex();
    static void setEquipmentSelectedIndex(int index);
    static void updateSelectedObjects();
    static bool hasLocationObject();
    static QJsonObject locationObject();        // empty object when none
    static bool hasEquipmentObject();
    static QJsonObject equipmentObject();       // empty object when none
    static QJsonArray equipmentSensors();

    static int alertCount();
    static int equipmentCount();

    // -- local edits of the selected thermostat ("equipment")
    static void setSetpoint(double step);
    static void setMode(const QVariant &labelOrCode);
    // Writes one field of the selected thermostat in the working list (the
    // screens' immediate changes); fires nothing. No-op without a selection.
    static void setEquipmentField(const QString &field, const QJsonValue &value);
    // Writes a value the service confirmed into the thermostat with this id,
    // in the working list and the baseline alike, so neither a later reset
    // nor a change of selection loses it. Fires nothing; false when no
    // thermostat has the id.
    static bool writeConfirmedField(const QString &id, const QString &field, const QJsonValue &value);

    // -- operations; each ends in "<op>_success" or "<op>_fault"
    static void performRefresh();
    static bool isRefreshPending();
    static void performModeSend();
    static void performVacationSend(int away);
    static void performHolidaySend(int holiday);
    static void performScheduleSend(int schedule);
    static void performMessageSend(const QString &text);
    static void performFanSend(int fan);
    static void performForceUnoccupiedSend(int forceUnoccupied);
    static void performOverrideTimeSend(int minutes);
    static void performSensors();
    // Drops every call still in flight without an event. A sign-in calls it:
    // answers asked for by an earlier session must not land on the new account.
    static void dropPendingCalls();

    // Test seam: runs the named operation's answer handler on a body as if it
    // had arrived; "fault:<op>" runs its fault handler. Names: "refresh",
    // "mode" (or "change"), "vacation" (or "away"), "holiday", "schedule",
    // "message", "fan", "forceUnoccupied", "overrideTime", "sensors".
    static void injectAnswerForTest(const QString &operation, const QString &body);
    // The same with the answer already decoded, as the answer worker hands
    // it to the main thread (PendingCall::decoded()).
    static void injectDecodedAnswerForTest(const QString &operation, const QJsonValue &decoded);
};
