#pragma once

// What the tests of the thermostat screens share: the stand-in cloud with the
// demo account, the manual clock the screens' timers run on, a window whose
// pager pages can be searched, and the ways to push, press, render and read
// what the cloud received. Header-only; its users link the stand-in.

#include "ScreenHarness.h"
#include "StandinFixture.h"

#include "utils/Clock.h"
#include "utils/Config.h"
#include "utils/Platform.h"

#include <QHostAddress>
#include <QObject>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace ThermostatScreens {

struct Screen : ScreenHarness::Screen
{
    // A control of the pager's page for position `index`.
    QQuickItem *pageItem(int index, const QString &name) const
    {
        return ScreenHarness::Screen::pageItem(QStringLiteral("ThermostatControlPage"), index, name);
    }
};

inline bool shown(QQuickItem *item)
{
    return item && item->isVisible() && item->opacity() > 0;
}

class Fixture : public StandinFixture
{
protected:
    std::unique_ptr<ManualClock> m_clock;

    // For initTestCase: fonts loaded and the cloud listening.
    bool startCloud() { return ScreenHarness::loadFonts() && listenCloud(); }
    // For init: every controller fresh, pointed at a cloud holding only the demo account.
    bool freshState()
    {
        if (!freshCloud())
            return false;
        m_clock = std::make_unique<ManualClock>();
        return true;
    }
    void tearDown()
    {
        m_clock.reset();
        Platform::resetForTest();
    }

    std::unique_ptr<Screen> start(const QString &profile, QSize size)
    {
        if (!ScreenHarness::useProfile(profile))
            return nullptr;
        return ScreenHarness::start<Screen>(ScreenHarness::StackRoot, size);
    }

    bool signIn() { return ScreenHarness::signIn(this); }

    void push(Screen &s, const QString &url, const QString &name)
    {
        QVERIFY(QMetaObject::invokeMethod(s.window, "pushScreen", Q_ARG(QVariant, url)));
        QTRY_VERIFY(s.current() && s.current()->objectName() == name);
        QTRY_VERIFY(s.idle());
    }

    void render(Screen &s, const QString &name)
    {
        m_clock->advance(400); // the pager's own moves run on the clock
        QTest::qWait(400);
        QTRY_VERIFY(s.idle());
        QVERIFY(ScreenHarness::saveRender(s, name));
    }

    void click(Screen &s, QQuickItem *item)
    {
        QVERIFY(item);
        s.click(item);
    }

    QList<ReceivedRequest> changes() const
    {
        QList<ReceivedRequest> list;
        for (const auto &r : m_cloud.requests())
            if (r.op == QLatin1String("change"))
                list << r;
        return list;
    }
    static QString field(const ReceivedRequest &r, const QString &name)
    {
        for (const auto &f : r.fields)
            if (f.first == name)
                return f.second;
        return QString();
    }
};

} // namespace ThermostatScreens
