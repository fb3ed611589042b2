#include "utils/AppLifecycle.h"

#include <memory>

namespace {
std::unique_ptr<AppLifecycle> &holder()
{
    static std::unique_ptr<AppLifecycle> h;
    return h;
}
} // namespace

AppLifecycle *AppLifecycle::instance()
{
    auto &h = holder();
    if (!h)
        h.reset(new AppLifecycle);
    return h.get();
}

void AppLifecycle::resetForTest()
{
    holder().reset();
}

void AppLifecycle::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    if (active)
        emit activated();
    else
        emit deactivated();
}
