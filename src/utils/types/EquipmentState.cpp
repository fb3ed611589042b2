/*
 * Maps a thermostat's state code to its text by exact comparison, after the JSON overload has read
 * the value as a number through Convert.
 */
#include "utils/types/EquipmentState.h"

#include "utils/types/Convert.h"

QString EquipmentState::ConvertToString(double state)
{
    if (state == -1)
        return QStringLiteral("OFFLINE");
    if (state == 0)
        return QStringLiteral("Equipment Idle");
    if (state == 1)
        return QStringLiteral("Equipment Heating");
    if (state == 2)
        return QStringLiteral("Equipment Cooling");
    if (state == 3)
        return QStringLiteral("Equipment Waiting");
    if (state == 4)
        return QStringLiteral("Equipment Error");
    return QStringLiteral("-");
}

QString EquipmentState::ConvertToString(const QJsonValue &state)
{
    // The text "2" reads as 2 and gives "Equipment Cooling".
    const auto n = Convert::toNumber(state);
    return n ? ConvertToString(*n) : QStringLiteral("-");
}
