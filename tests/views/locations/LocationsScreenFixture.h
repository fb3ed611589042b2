#pragma once

// A locations screen pushed into a bare navigator on the offscreen platform,
// signed in against the stand-in cloud, with the screens' clock under the
// test's hand.

#include "ScreenHarness.h"
#include "StandinFixture.h"

#include "controllers/Locations.h"
#include "utils/Clock.h"
#include "utils/Config.h"
#include "views/logic/locations/LocationsViewLogic.h"

#include <memory>

namespace LocationsScreenFixture {

using TestSupport::DemoEmail;
using TestSupport::DemoPassword;

struct Screen : ScreenHarness::Screen
{
    // A control of the pager's page for location `index`, once that page exists.
    QQuickItem *pageItem(int index, const QString &name) const
    {
        return ScreenHarness::Screen::pageItem(QStringLiteral("LocationPage"), index, name);
    }
    LocationsViewLogic *logic() const { return logicOf<LocationsViewLogic>(QStringLiteral("LocationsView")); }
};

inline void loadFonts()
{
    ScreenHarness::loadFonts();
}

inline std::unique_ptr<Screen> start(const QString &profile, QSize size)
{
    if (!ScreenHarness::useProfile(profile))
        return nullptr;
    return ScreenHarness::start<Screen>(ScreenHarness::StackRoot, size);
}

inline bool signIn(QObject *context)
{
    return ScreenHarness::signIn(context);
}

// Pushes the family's locations screen; true once it is active.
inline bool open(Screen &s, const QString &family)
{
    if (!QMetaObject::invokeMethod(s.window, "pushScreen",
                                   Q_ARG(QVariant, QStringLiteral("qrc:/Norlet/%1/LocationsView.qml").arg(family))))
        return false;
    return QTest::qWaitFor([&] {
        return s.current() && s.current()->objectName() == QLatin1String("LocationsView") && s.logic() && s.idle()
            && s.logic()->screenActive();
    }, 5000);
}

// Lets animations finish and a frame draw, then saves the window.
inline bool render(Screen &s, ManualClock &clock, const QString &name)
{
    clock.advance(400);
    QTest::qWait(300);
    // A screen still busy after this is drawn as it stands: the picture is only looked at.
    (void)QTest::qWaitFor([&] { return s.idle(); }, 2000);
    return ScreenHarness::saveRender(s, name);
}

} // namespace LocationsScreenFixture
