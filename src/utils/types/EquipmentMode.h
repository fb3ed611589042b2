#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

// Texts of mode and schedule-period codes, override durations, and the mode
// labels a thermostat offers. Stateless.
class EquipmentMode
{
public:
    EquipmentMode() = delete;

    // Codes 0-3 are modes; 10-13 schedule periods; 20-23 the same periods
    // while a holiday is in force. Anything else: "-".
    static QString ConvertToString(double code, bool isOverride = false, double minutes = 0);
    // The code read as a number first (null reads as 0, absent as no number).
    static QString ConvertToString(const QJsonValue &code, bool isOverride = false, double minutes = 0);

    // Whole hours and minutes, fractions dropped: 90 -> "1h 30m", 0 or less -> "".
    static QString convertToTimeString(double minutes);

    // The mode labels offered by a `modeavail` code, in mode-bar order; no
    // list for an unknown code.
    static std::optional<QStringList> ConvertToArray(double modeavail);
    static std::optional<QStringList> ConvertToArray(const QJsonValue &modeavail);
};
