#pragma once

#include <QJsonValue>
#include <QString>

// The text of a thermostat's `state` code. Stateless.
class EquipmentState
{
public:
    EquipmentState() = delete;

    // -1 "OFFLINE", 0 "Equipment Idle" ... 4 "Equipment Error"; any other
    // number (also 1.5) or no number: "-".
    static QString ConvertToString(double state);
    // Read as a number first: null reads as 0 (idle), absent as no number.
    static QString ConvertToString(const QJsonValue &state);
};
