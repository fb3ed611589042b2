/*
 * Translates thermostat mode codes, override minutes and mode-availability codes into texts and
 * label lists. The JSON overloads turn the value into a number through Convert and hand it to the
 * overloads taking a double, which compare exactly, so a code such as 1.5 counts as unknown.
 */
#include "utils/types/EquipmentMode.h"

#include "utils/types/Convert.h"

#include <cmath>

QString EquipmentMode::ConvertToString(double code, bool isOverride, double minutes)
{
    if (code == 0)
        return QString(QLatin1String(""));
    if (code == 1)
        return QStringLiteral("Heat Mode");
    if (code == 2)
        return QStringLiteral("Cool Mode");
    if (code == 3)
        return QStringLiteral("Auto Mode");
    // Code 10 with an override of 90 minutes gives "Occ 1 (1h 30m)"; without the override the
    // minutes are ignored.
    if (code == 10 || code == 20)
        return isOverride ? QStringLiteral("Occ 1 (") + convertToTimeString(minutes) + QLatin1Char(')')
                          : QStringLiteral("Occupied 1");
    if (code == 11 || code == 21)
        return QStringLiteral("Occupied 2");
    if (code == 12 || code == 22)
        return QStringLiteral("Occupied 3");
    // The override changes the text of 10, 20 and 13, but not that of 23.
    if (code == 13)
        return isOverride ? QStringLiteral("Unocc (Override)") : QStringLiteral("Unoccupied");
    if (code == 23)
        return QStringLiteral("Unoccupied (Holiday)");
    return QStringLiteral("-");
}

QString EquipmentMode::ConvertToString(const QJsonValue &code, bool isOverride, double minutes)
{
    const auto n = Convert::toNumber(code);
    return n ? ConvertToString(*n, isOverride, minutes) : QStringLiteral("-");
}

QString EquipmentMode::convertToTimeString(double minutes)
{
    if (!std::isfinite(minutes))
        return {};
    // 125.9 minutes give 2 hours and a rest of 5.9, cut to 5: "2h 5m". Truncation and fmod keep
    // the sign, so for negative minutes neither part is above zero and the text stays empty.
    const double hours = std::trunc(minutes / 60);
    const double rest = std::trunc(std::fmod(minutes, 60));
    QString text;
    if (hours > 0)
        text += Convert::numberText(hours) + QLatin1Char('h');
    // A zero part is left out: 60 gives "1h" and 45 gives "45m".
    if (rest > 0) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += Convert::numberText(rest) + QLatin1Char('m');
    }
    return text;
}

std::optional<QStringList> EquipmentMode::ConvertToArray(double modeavail)
{
    const QString off = QStringLiteral("Off"), heat = QStringLiteral("Heat"), cool = QStringLiteral("Cool");
    if (modeavail == 0)
        return QStringList{off, heat, cool, QStringLiteral("Auto")};
    if (modeavail == 1)
        return QStringList{off, heat, cool};
    if (modeavail == 2)
        return QStringList{off, heat};
    if (modeavail == 3)
        return QStringList{off, cool};
    return std::nullopt;
}

std::optional<QStringList> EquipmentMode::ConvertToArray(const QJsonValue &modeavail)
{
    const auto n = Convert::toNumber(modeavail);
    // Null reads as 0 and so offers all four labels, while an absent value gives no list.
    return n ? ConvertToArray(*n) : std::nullopt;
}
