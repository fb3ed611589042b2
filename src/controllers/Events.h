#pragma once

#include <QString>

// The names of the events on the controllers' channels and on the
// application-wide channel. Events carry no data: a listener reads the
// controller. The texts are the system's own; write them only here.
namespace Events {

// ---- Locations' channel: the working list and the selection
inline const QString Locations = QStringLiteral("locations");
inline const QString Equipment = QStringLiteral("equipment");
inline const QString LocationSelectedIndex = QStringLiteral("locationSelectedIndex");
inline const QString EquipmentSelectedIndex = QStringLiteral("equipmentSelectedIndex");

// Whether the event may have replaced the list or moved the selection, so
// that what shows the selected thermostat draws again.
inline bool isListOrSelection(const QString &name)
{
    return name == Locations || name == LocationSelectedIndex || name == EquipmentSelectedIndex;
}

// ---- Locations' channel: the results of the cloud calls ("<op>_success",
// "<op>_fault", composed from the operations' table in Locations)
inline const QString RefreshSuccess = QStringLiteral("refresh_success");
inline const QString RefreshFault = QStringLiteral("refresh_fault");
inline const QString ModeSuccess = QStringLiteral("mode_success");
inline const QString ModeFault = QStringLiteral("mode_fault");
inline const QString VacationSuccess = QStringLiteral("vacation_success");
inline const QString VacationFault = QStringLiteral("vacation_fault");
inline const QString ScheduleSuccess = QStringLiteral("schedule_success");
inline const QString ScheduleFault = QStringLiteral("schedule_fault");
inline const QString ForceUnoccSuccess = QStringLiteral("forceunocc_success");
inline const QString ForceUnoccFault = QStringLiteral("forceunocc_fault");
inline const QString OverrideTimeSuccess = QStringLiteral("overridetime_success");
inline const QString OverrideTimeFault = QStringLiteral("overridetime_fault");
inline const QString SensorsSuccess = QStringLiteral("sensors_success");
inline const QString SensorsFault = QStringLiteral("sensors_fault");
inline const QString MessageSuccess = QStringLiteral("message_success");
inline const QString MessageFault = QStringLiteral("message_fault");

// ---- Locations' channel: the thermostat page's requests to the control screen
inline const QString EquipmentWarmer = QStringLiteral("equipmentWarmer");
inline const QString EquipmentCooler = QStringLiteral("equipmentCooler");
// "equipmentMode" followed by the mode's label ("equipmentModeCool").
inline const QString EquipmentModePrefix = QStringLiteral("equipmentMode");
inline QString equipmentMode(const QString &label)
{
    return EquipmentModePrefix + label;
}
inline const QString EquipmentModePopup = QStringLiteral("equipmentModePopup");
inline const QString EquipmentOverridePopup = QStringLiteral("equipmentOverridePopup");
inline const QString EquipmentAwayToggle = QStringLiteral("equipmentAwayToggle");
inline const QString EquipmentProgramToggle = QStringLiteral("equipmentProgramToggle");

// ---- Login's channel
inline const QString LoginSuccess = QStringLiteral("success");
inline const QString LoginFault = QStringLiteral("fault");
inline const QString FeedbackSuccess = QStringLiteral("feedback_success");
inline const QString FeedbackFault = QStringLiteral("feedback_fault");
inline const QString CountriesSuccess = QStringLiteral("countries_success");
inline const QString CountriesFault = QStringLiteral("countries_fault");
inline const QString AccountSuccess = QStringLiteral("account_success");
inline const QString AccountFault = QStringLiteral("account_fault");
inline const QString AccountVerifySuccess = QStringLiteral("accountverify_success");
inline const QString AccountVerifyFault = QStringLiteral("accountverify_fault");

// ---- the application-wide channel (AppEvents)
// The tablet's change confirmation, between the control screen and the
// locations screen that hosts its panel and its refresh: a step (the panel
// follows 500 ms after the last), a hold without a step (a pop-up, an
// immediate send), the end of either; and the panel's Send and Cancel.
inline const QString ChangeStart = QStringLiteral("equipment_change_start");
inline const QString ChangeStartOnly = QStringLiteral("equipment_change_start_only");
inline const QString ChangeStop = QStringLiteral("equipment_change_stop");
inline const QString ChangeAccept = QStringLiteral("equipment_change_accept");
inline const QString ChangeCancel = QStringLiteral("equipment_change_cancel");
// Message composition beside the information tab.
inline const QString ShowMessages = QStringLiteral("show_messages");
inline const QString CloseMessages = QStringLiteral("close_messages");
inline const QString AcceptMessages = QStringLiteral("accept_messages");
inline const QString CancelMessages = QStringLiteral("cancel_messages");

} // namespace Events
