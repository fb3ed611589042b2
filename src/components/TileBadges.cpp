/*
 * Turns the selected thermostat's record into a short text badge, and gives a tile its opacity and
 * shadow values. compute depends on nothing but the badge name and the record; indexChanged feeds
 * it the current selection from Locations, keeps the result and signals when it differs from the
 * last one. The subscription to the Locations channel lasts from setOnDisplay(true) to
 * setOnDisplay(false), so a hidden tile does no work on list or selection events.
 */
#include "components/TileBadges.h"

#include "controllers/Events.h"
#include "controllers/Locations.h"
#include "utils/EventChannel.h"
#include "utils/Platform.h"
#include "utils/types/Convert.h"

#include <cmath>

TileBadges::Result TileBadges::compute(const QString &badge, const QJsonObject *record)
{
    if (!record)
        return {};
    const auto one = [record](const char *key) { return Convert::equalsOne(record->value(QLatin1String(key))); };
    const QString on = QStringLiteral("ON");
    if (badge == QLatin1String("fan"))
        return one("fan") ? Result{true, on} : Result{};
    if (badge == QLatin1String("schedule"))
        return one("schedule") ? Result{true, on} : Result{};
    // The order decides: away 1 gives AWAY even when holiday is 1 too, away 0 with holiday 1 gives
    // ON, and away 0 with holiday 0 gives HOME.
    if (badge == QLatin1String("vacation")) {
        if (one("away"))
            return {true, QStringLiteral("AWAY")};
        if (one("holiday"))
            return {true, on};
        // Home is shown only where the thermostat reports an away setting at
        // all; a value that reads as no number is not one.
        const QJsonValue away = record->value(QStringLiteral("away"));
        if (away.isUndefined())
            return {};
        const bool numeric = away.isNull() || away.isBool() || away.isDouble()
            || (away.isString() && (away.toString().trimmed().isEmpty() || Convert::toNumber(away)));
        return numeric ? Result{true, QStringLiteral("HOME")} : Result{};
    }
    if (badge == QLatin1String("alerts")) {
        const qsizetype n = record->value(QStringLiteral("alerts")).toArray().size();
        return n > 0 ? Result{true, QString::number(n)} : Result{};
    }
    return {};
}

TileBadges::TileBadges(QObject *parent)
    : QObject(parent)
{
}

TileBadges::~TileBadges()
{
    disconnect(m_connection);
}

void TileBadges::setBadge(const QString &badge)
{
    if (badge == m_badge)
        return;
    m_badge = badge;
    emit badgeChanged();
    indexChanged();
}

void TileBadges::setOnDisplay(bool on)
{
    if (on == m_onDisplay)
        return;
    m_onDisplay = on;
    disconnect(m_connection);
    m_connection = {};
    if (on) {
        m_connection = connect(Locations::events(), &EventChannel::fired, this, [this](const QString &name) {
            if (Events::isListOrSelection(name))
                indexChanged();
        });
        // Recomputed before onDisplayChanged goes out, so its listeners already read the badge of
        // the present selection.
        indexChanged();
    }
    emit onDisplayChanged();
}

void TileBadges::indexChanged()
{
    // Stays empty when no thermostat is selected, which hides a badge shown before.
    Result r;
    if (Locations::hasEquipmentObject()) {
        const QJsonObject record = Locations::equipmentObject();
        r = compute(m_badge, &record);
    }
    if (r == m_result)
        return;
    m_result = r;
    emit changed();
}

// A disabled tile that does not dim itself falls through to the up values, even while pressed.
TileLook::Look TileLook::look(bool pressed, bool enabled, bool dimsWhenDisabled, const Up &up)
{
    if (!enabled && dimsWhenDisabled)
        return {0, 0.5, 320, 0.5, 0.5};
    if (pressed && enabled)
        return {0.3, 0.8, 320, 1, 1};
    return {up.background, up.shadow, up.blur, 1, 1};
}

bool TileLook::fullscreen()
{
    return Platform::fullscreen();
}
