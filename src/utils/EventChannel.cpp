/*
 * Relays named events as a Qt signal, and builds the one application-wide channel when first asked
 * for it; after a reset, the next request builds a new one.
 */
#include "utils/EventChannel.h"

#include <memory>

EventChannel::EventChannel(QObject *parent)
    : QObject(parent)
{
}

void EventChannel::fire(const QString &name, QObject *related)
{
    emit fired(name, related);
}

namespace {
std::unique_ptr<EventChannel> &appChannel()
{
    static std::unique_ptr<EventChannel> channel;
    return channel;
}
} // namespace

EventChannel *AppEvents::events()
{
    auto &c = appChannel();
    if (!c)
        c = std::make_unique<EventChannel>();
    return c.get();
}

void AppEvents::resetForTest()
{
    // Pointers taken earlier from events() dangle after this.
    appChannel().reset();
}
