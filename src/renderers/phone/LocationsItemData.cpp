/*
 * Derives the texts, picture and alert count of a thermostat row from one equipment record. from
 * fills the fields through helpers that each read the record afresh, so they need no call order.
 * messageFunc and the badge share alertCountOf, so both show the same number.
 */
#include "renderers/phone/LocationsItemData.h"

#include "utils/types/Convert.h"
#include "utils/types/EquipmentIcon.h"
#include "utils/types/EquipmentState.h"

#include <QJsonArray>

LocationsItemData LocationsItemData::from(const QJsonObject &equipment)
{
    LocationsItemData d;
    d.name = Convert::valueText(equipment.value(QLatin1String("name")));
    d.iconSource = EquipmentIcon::pictureSource(equipment);
    d.message = messageFunc(equipment);
    d.temperature = temperatureText(equipment);
    d.alertCount = alertCountOf(equipment);
    return d;
}

int LocationsItemData::alertCountOf(const QJsonObject &equipment)
{
    const QJsonValue alerts = equipment.value(QLatin1String("alerts"));
    return alerts.isArray() ? int(alerts.toArray().size()) : 0;
}

QString LocationsItemData::messageFunc(const QJsonObject &equipment)
{
    QString text = EquipmentState::ConvertToString(equipment.value(QLatin1String("state")));
    const int n = alertCountOf(equipment);
    if (n > 0)
        text += QStringLiteral(". %1%2").arg(n).arg(n == 1 ? QStringLiteral(" Alert.") : QStringLiteral(" Alerts."));
    return text;
}

QString LocationsItemData::temperatureText(const QJsonObject &equipment)
{
    const auto state = Convert::toNumber(equipment.value(QLatin1String("state")));
    if (!state || *state < 0)
        return {};
    // No reading leaves the field blank, as a reading of 0 does.
    const QJsonValue temp = equipment.value(QLatin1String("temp"));
    if (!Convert::countsAsTrue(temp))
        return {};
    // A value that passed the check above but converts to 0 is blank too; one that does not
    // convert goes on to the formatter.
    const auto reading = Convert::toNumber(temp);
    if (reading && *reading == 0)
        return {};
    const QString text = Convert::temperatureText(temp);
    // The formatter's "--" placeholder becomes an empty text, which the row shows as nothing.
    return text == QLatin1String("--") ? QString() : text;
}
