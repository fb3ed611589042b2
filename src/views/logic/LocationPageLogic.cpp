/*
 * Turns a location record into the texts, pictures and visibility flags a location page shows. A
 * new record or a switch between phone and tablet leads to onDataChange(), which works on a copy
 * of the shown values and publishes it with one signal if something differs. Fields that a pass
 * does not set keep their earlier values.
 */
#include "views/logic/LocationPageLogic.h"

#include "controllers/Assets.h"
#include "renderers/phone/LocationListItem.h"
#include "utils/types/Convert.h"

#include <QJsonArray>

LocationPageLogic::LocationPageLogic(QObject *parent)
    : QObject(parent)
{
}

void LocationPageLogic::setRecord(const QJsonObject &record)
{
    if (record == m_record)
        return;
    m_record = record;
    // Listeners to this signal already find the new record, but the shown values are still the old
    // ones until onDataChange() has run.
    emit recordChanged();
    onDataChange();
}

void LocationPageLogic::setTablet(bool tablet)
{
    if (tablet == m_tablet)
        return;
    m_tablet = tablet;
    emit tabletChanged();
    onDataChange();
}

void LocationPageLogic::onDataChange()
{
    // An empty record leaves the page as it was instead of clearing it.
    if (m_record.isEmpty())
        return;
    Shown v = m_v;

    // On a tablet the name fields are not touched at all.
    if (!m_tablet) {
        const QString name = Convert::valueText(m_record.value(QLatin1String("name")));
        if (LocationListItem::isShared(m_record)) {
            v.name2Title = name;
            v.name2SubTitle = QStringLiteral("Owner: ") + Convert::valueText(m_record.value(QLatin1String("owner")));
            v.name2Visible = true;
            v.nameVisible = false;
        } else {
            v.nameText = name;
            v.nameVisible = true;
            v.name2Visible = false;
        }
    }

    const QJsonValue weatherValue = m_record.value(QLatin1String("weather"));
    const QJsonObject weather = weatherValue.toObject();
    // An empty forecast list still counts: only a missing one hides the weather.
    const bool hasWeather = weatherValue.isObject() && Convert::countsAsTrue(weather.value(QLatin1String("cast")));
    v.weatherVisible = hasWeather;
    v.errorVisible = !hasWeather;

    // Without weather only the two visibility flags change; the earlier weather texts stay in
    // place, hidden.
    if (hasWeather) {
        const QString icon = Convert::valueText(weather.value(QLatin1String("icon")));
        v.mainImageSource = icon.isEmpty() ? QString() : Assets::weatherImageUrl(icon);
        v.nowText = Convert::valueText(weather.value(QLatin1String("now")));
        const QJsonValue out = weather.value(QLatin1String("out"));
        v.outText = Convert::temperatureText(out);
        if (!m_tablet) {
            // A three-digit temperature gets the smaller type so it fits.
            const bool large = Convert::toDouble(out) > 99;
            // 99 keeps size 42, while 99.5 and 100 get 30. A missing temperature is NaN, for which
            // the comparison is false, so its "--" is shown in the larger type.
            v.outFontSize = large ? 30 : 42;
            v.outTop = large ? 50 : 44;
        }
        v.hiText = Convert::temperatureText(weather.value(QLatin1String("hi")));
        v.loText = Convert::temperatureText(weather.value(QLatin1String("lo")));
        const QString hum = Convert::valueText(weather.value(QLatin1String("hum")));
        v.humidityText = m_tablet ? hum : QStringLiteral("Humidity is ") + hum;

        const QJsonArray cast = weather.value(QLatin1String("cast")).toArray();
        // Entry 0 of the list is skipped: entries 1 to 3 fill slots 0 to 2. A list of three
        // entries therefore fills two slots and clears the third.
        for (int k = 1; k <= 3; ++k) {
            const QJsonObject day = k < cast.size() ? cast.at(k).toObject() : QJsonObject{};
            const QString dayIcon = Convert::valueText(day.value(QLatin1String("icon")));
            // A day without an icon is blanked as a whole, name and temperatures included, so that
            // nothing from an earlier record remains in its slot.
            if (!dayIcon.isEmpty()) {
                v.forecastImages[k - 1] = Assets::weatherImageUrl(dayIcon);
                v.forecastNames[k - 1] = Convert::valueText(day.value(QLatin1String("name")));
                v.forecastHiLos[k - 1] = Convert::temperatureText(day.value(QLatin1String("hi"))) + QLatin1Char(' ')
                    + Convert::temperatureText(day.value(QLatin1String("lo")));
            } else {
                v.forecastImages[k - 1].clear();
                v.forecastNames[k - 1].clear();
                v.forecastHiLos[k - 1].clear();
            }
        }
    }

    // An unchanged result sends no signal and does not count as a redraw.
    if (v == m_v)
        return;
    // Stored before the signal, so that listeners read the new values.
    m_v = v;
    ++m_redraws;
    emit changed();
}
