/*
 * Counts the alerts of the selected equipment at the selected location and signals when that
 * number changes. The count is read once at construction, then again on list or selection events,
 * which are listened to only while on display.
 */
#include "TabBadgeLogic.h"

#include "controllers/Events.h"
#include "controllers/Locations.h"
#include "utils/EventChannel.h"

#include <QJsonObject>

TabBadgeLogic::TabBadgeLogic(QObject *parent)
    : QObject(parent)
{
    indexChanged();
}

void TabBadgeLogic::setOnDisplay(bool on)
{
    if (on == m_onDisplay)
        return;
    m_onDisplay = on;
    if (on) {
        // The connection is kept so that leaving the display can cut exactly this one.
        m_listening = connect(Locations::events(), &EventChannel::fired, this, [this](const QString &name) {
            if (Events::isListOrSelection(name))
                indexChanged();
        });
    } else {
        disconnect(m_listening);
    }
    emit onDisplayChanged();
}

int TabBadgeLogic::alertCountAt(const QJsonArray &locations, int location, int equipment)
{
    if (location < 0 || location >= locations.size())
        return 0;
    // Missing or mistyped JSON values turn into empty arrays, so they end in a count of 0, as does
    // an index of -1.
    const QJsonArray list = locations.at(location).toObject().value(QLatin1String("equipment")).toArray();
    if (equipment < 0 || equipment >= list.size())
        return 0;
    return int(list.at(equipment).toObject().value(QLatin1String("alerts")).toArray().size());
}

void TabBadgeLogic::indexChanged()
{
    const int count = alertCountAt(Locations::locations(), Locations::locationSelectedIndex(),
                                   Locations::equipmentSelectedIndex());
    if (count == m_count)
        return;
    m_count = count;
    emit countChanged();
}
