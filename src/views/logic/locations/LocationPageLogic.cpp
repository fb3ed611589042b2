/*
 * Turns a location record into the texts, flags and image sources that one page binds to. The
 * record comes either through setRecord or from a row of the pages model, and readFromModel feeds
 * the second path into the first. Both end in onDataChange, which works on a copy of the shown
 * values, compares it with the current ones, stores it and only then emits signals.
 */
#include "views/logic/locations/LocationPageLogic.h"

#include "controllers/Assets.h"
#include "renderers/phone/LocationListItem.h"
#include "utils/types/Convert.h"
#include "views/logic/locations/LocationsModels.h"

#include <QJsonArray>

LocationPageLogic::LocationPageLogic(QObject *parent)
    : QObject(parent)
{
}

void LocationPageLogic::setRecord(const QJsonObject &record)
{
    // Reads from the model may repeat the same record; the comparison ends them here, before any
    // signal or recalculation.
    if (record == m_record)
        return;
    m_record = record;
    emit recordChanged();
    onDataChange();
}

void LocationPageLogic::setPages(LocationPagesModel *pages)
{
    if (pages == m_pages)
        return;
    // Without this, the former model would go on triggering reads of the new one.
    if (m_pages)
        disconnect(m_pages, nullptr, this, nullptr);
    m_pages = pages;
    if (m_pages) {
        connect(m_pages, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to) {
                    // Both ends of the range are included: a change of rows 2 to 5 reaches the
                    // pages at 2, 3, 4 and 5. The range may also span rows that did not change,
                    // which setRecord then filters out.
                    if (m_index >= from.row() && m_index <= to.row())
                        readFromModel();
                });
        // A page can be given its index before the row exists: index 3 reads nothing while there
        // are three rows, and gets its record when the fourth is inserted.
        connect(m_pages, &QAbstractItemModel::rowsInserted, this, &LocationPageLogic::readFromModel);
        connect(m_pages, &QAbstractItemModel::modelReset, this, &LocationPageLogic::readFromModel);
    }
    emit sourceChanged();
    readFromModel();
}

void LocationPageLogic::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    emit sourceChanged();
    readFromModel();
}

// Called from both setters, so pages and index may be set in either order; nothing is read until
// both are usable. An index outside the rows, or a model that is gone, leaves the last record in
// place.
void LocationPageLogic::readFromModel()
{
    if (m_pages && m_index >= 0 && m_index < m_pages->rowCount())
        setRecord(m_pages->record(m_index));
}

void LocationPageLogic::setTablet(bool tablet)
{
    if (tablet == m_tablet)
        return;
    m_tablet = tablet;
    emit tabletChanged();
    // The same record gives different results on a tablet: the name is left alone, the
    // temperature's size is not adjusted and the humidity has no leading words.
    onDataChange();
}

void LocationPageLogic::onDataChange()
{
    if (m_record.isEmpty())
        return;
    // Starting from the current values means that whatever a branch below does not write stays as
    // it was. Without weather, for instance, the old readings remain and only the two visibility
    // flags change.
    Shown v = m_v;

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

    if (hasWeather) {
        const QString icon = Convert::valueText(weather.value(QLatin1String("icon")));
        v.mainImageSource = icon.isEmpty() ? QString() : Assets::weatherImageUrl(icon);
        v.nowText = Convert::valueText(weather.value(QLatin1String("now")));
        const QJsonValue out = weather.value(QLatin1String("out"));
        v.outText = Convert::temperatureText(out);
        if (!m_tablet) {
            // A three-digit temperature gets the smaller type so it fits.
            const bool large = Convert::toDouble(out) > 99;
            v.outFontSize = large ? 30 : 42;
            v.outTop = large ? 50 : 44;
        }
        v.hiText = Convert::temperatureText(weather.value(QLatin1String("hi")));
        v.loText = Convert::temperatureText(weather.value(QLatin1String("lo")));
        // A missing humidity reads "--" like the missing temperatures.
        // A number, as a text with or without its per cent sign; anything else reads "--".
        const QJsonValue humValue = weather.value(QLatin1String("hum"));
        QString hum = Convert::numberDisplayText(humValue);
        if (humValue.isString()) {
            const QString text = humValue.toString().trimmed();
            // The sign is cut off only for the number test; the text kept still has it. " 45% " is
            // trimmed to "45%", "45" is tested, and a phone shows "Humidity is 45%".
            if (text.endsWith(QLatin1Char('%'))
                && Convert::numberDisplayText(QJsonValue(text.chopped(1)), QString()).size())
                hum = text;
        }
        v.humidityText = m_tablet ? hum : QStringLiteral("Humidity is ") + hum;

        const QJsonArray cast = weather.value(QLatin1String("cast")).toArray();
        // Entry 0 of the forecast is skipped, so days 1 to 3 fill slots 0 to 2. With three entries
        // in the list, k = 3 finds no day and slot 2 is cleared, which keeps an earlier record's
        // day from lingering.
        for (int k = 1; k <= 3; ++k) {
            const QJsonObject day = k < cast.size() ? cast.at(k).toObject() : QJsonObject{};
            const QString dayIcon = Convert::valueText(day.value(QLatin1String("icon")));
            // The icon decides for the whole day: without one, its name and temperatures are
            // blanked too.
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

    if (v == m_v)
        return;
    // Only the values that differ are announced, so only their bindings run.
    QList<void (LocationPageLogic::*)()> changed;
    if (v.nameText != m_v.nameText)
        changed.append(&LocationPageLogic::nameTextChanged);
    if (v.nameVisible != m_v.nameVisible)
        changed.append(&LocationPageLogic::nameVisibleChanged);
    if (v.name2Visible != m_v.name2Visible)
        changed.append(&LocationPageLogic::name2VisibleChanged);
    if (v.name2Title != m_v.name2Title)
        changed.append(&LocationPageLogic::name2TitleChanged);
    if (v.name2SubTitle != m_v.name2SubTitle)
        changed.append(&LocationPageLogic::name2SubTitleChanged);
    if (v.weatherVisible != m_v.weatherVisible)
        changed.append(&LocationPageLogic::weatherVisibleChanged);
    if (v.errorVisible != m_v.errorVisible)
        changed.append(&LocationPageLogic::errorVisibleChanged);
    if (v.mainImageSource != m_v.mainImageSource)
        changed.append(&LocationPageLogic::mainImageSourceChanged);
    if (v.nowText != m_v.nowText)
        changed.append(&LocationPageLogic::nowTextChanged);
    if (v.outText != m_v.outText)
        changed.append(&LocationPageLogic::outTextChanged);
    if (v.outFontSize != m_v.outFontSize)
        changed.append(&LocationPageLogic::outFontSizeChanged);
    if (v.outTop != m_v.outTop)
        changed.append(&LocationPageLogic::outTopChanged);
    if (v.hiText != m_v.hiText)
        changed.append(&LocationPageLogic::hiTextChanged);
    if (v.loText != m_v.loText)
        changed.append(&LocationPageLogic::loTextChanged);
    if (v.humidityText != m_v.humidityText)
        changed.append(&LocationPageLogic::humidityTextChanged);
    if (v.forecastImages != m_v.forecastImages)
        changed.append(&LocationPageLogic::forecastImagesChanged);
    if (v.forecastNames != m_v.forecastNames)
        changed.append(&LocationPageLogic::forecastNamesChanged);
    if (v.forecastHiLos != m_v.forecastHiLos)
        changed.append(&LocationPageLogic::forecastHiLosChanged);
    // Stored after the comparisons, which need the old values, and before the signals, so that a
    // handler reading any getter sees the complete new set.
    m_v = v;
    ++m_redraws;
    for (auto signal : changed)
        (this->*signal)();
    // The local list of signals has the same name, so the signal has to be reached through this.
    emit this->changed();
}
