/*
 * Ties event subscriptions to whether a screen is on display. Each entry in m_subs keeps its
 * channel, its handler and its current connection, and setScreenActive moves the entries between
 * connected and idle. The hooks run around that switch in a fixed order.
 */
#include "views/logic/common/ScreenLogic.h"

#include "utils/AppLifecycle.h"
#include "utils/EventChannel.h"
#include "views/logic/common/ScreenPart.h"

ScreenLogic::ScreenLogic(QObject *parent)
    : QObject(parent)
{
    connect(AppLifecycle::instance(), &AppLifecycle::activated, this, [this] {
        if (m_screenActive)
            onApplicationActivated();
    });
    connect(AppLifecycle::instance(), &AppLifecycle::deactivated, this, [this] {
        if (m_screenActive)
            onApplicationDeactivated();
    });
}

ScreenLogic::~ScreenLogic()
{
    disconnectAll();
}

void ScreenLogic::setScreenActive(bool on)
{
    if (on == m_screenActive)
        return;
    // m_screenActive is still false here, so a listen() made in onActivating is only stored, and
    // connectAll below connects it.
    if (on)
        onActivating();
    m_screenActive = on;
    if (on)
        connectAll();
    else
        disconnectAll();
    emit screenActiveChanged();
    emit activeChanged();
    if (on)
        onActivated();
    else
        onDeactivated();
}

void ScreenLogic::buildOnce()
{
    if (m_built)
        return;
    // Set before build(), so a build that reaches buildOnce again returns at once.
    m_built = true;
    build();
}

void ScreenLogic::changed()
{
    for (ScreenPart *part : std::as_const(m_parts))
        part->changed();
    if (m_shown.take())
        emit shownChanged();
}

void ScreenLogic::listen(EventChannel *channel, Handler handler)
{
    listen(channel, RelatedHandler([h = std::move(handler)](const QString &name, QObject *) { h(name); }));
}

void ScreenLogic::listen(EventChannel *channel, RelatedHandler handler)
{
    m_subs.append({channel, std::move(handler), {}});
    if (m_screenActive) {
        auto &s = m_subs.last();
        s.connection = connect(channel, &EventChannel::fired, this, s.handler);
    }
}

void ScreenLogic::connectAll()
{
    for (auto &s : m_subs) {
        // A destroyed channel reads as null, and an entry already connected is skipped so its
        // handler does not fire twice.
        if (s.channel && !s.connection)
            s.connection = connect(s.channel, &EventChannel::fired, this, s.handler);
    }
}

void ScreenLogic::disconnectAll()
{
    for (auto &s : m_subs) {
        if (s.connection)
            disconnect(s.connection);
        s.connection = {};
    }
}
