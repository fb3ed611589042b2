#pragma once

// The window the application itself loads (NorletCloud and its root QML),
// against the stand-in cloud, on a manual clock: start a device profile, find
// what the window shows, tap it, let the app's time pass. A test class derives
// from it and calls listenCloud(), resetApp() and closeApp() from its
// initTestCase(), init() and cleanup(). Header-only, like ScreenHarness.

#include "ScreenHarness.h"
#include "StandinFixture.h"
#include "TestSupport.h"

#include "NorletCloud.h"
#include "utils/AppLifecycle.h"
#include "utils/Clock.h"
#include "utils/Config.h"
#include "utils/DeviceProfile.h"
#include "utils/Platform.h"
#include "views/logic/common/OrientationLock.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

class AppWindowHarness : public StandinFixture
{
protected:
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<NorletCloud> m_app;
    QQuickWindow *m_window = nullptr;
    QString m_profile;

    // Shown on screen: it and every item above it visible and not transparent.
    static bool shownOnScreen(const QQuickItem *item)
    {
        for (const QQuickItem *i = item; i; i = i->parentItem())
            if (!i->isVisible() || i->opacity() <= 0)
                return false;
        return item != nullptr;
    }
    static bool isScreen(QQuickItem *item, const QString &name) { return ScreenHarness::isScreen(item, name); }

    void listenCloud() { QVERIFY(StandinFixture::listenCloud()); }
    void resetApp()
    {
        QVERIFY(freshCloud(Endpoints::MobileAndWeb));
        OrientationLock::resetForTest();
        m_clock = std::make_unique<ManualClock>();
    }
    void closeApp()
    {
        m_app.reset();
        m_window = nullptr;
        AppLifecycle::instance()->setActive(true);
        m_clock.reset();
    }

    bool tablet() const { return m_profile == QLatin1String("tablet"); }

    // Moves the manual clock along while waiting, so the app's own timers
    // (splash, the push after a tap) run as they would.
    bool until(const std::function<bool()> &done, int timeoutMs = 10000)
    {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > timeoutMs)
                return false;
            m_clock->advance(20);
            QTest::qWait(10);
        }
        return true;
    }
    // Lets `ms` of the app's time pass (the pager's moves, the panel's delay).
    void letTimePass(int ms)
    {
        for (int t = 0; t < ms; t += 20) {
            m_clock->advance(20);
            QTest::qWait(5);
        }
    }
    // The app as main() starts it, as `profile`: its window, before any frame.
    bool launch(const QString &profile)
    {
        m_profile = profile;
        DeviceFacts facts;
        if (!DeviceProfile::parse(profile, &facts))
            return false;
        DeviceProfile::setCurrent(facts);
        Platform::resetForTest();
        m_app = std::make_unique<NorletCloud>(*qGuiApp, QStringLiteral("com.norlet.cloud"));
        if (!m_app->start())
            return false;
        m_window = m_app->window();
        return m_window != nullptr;
    }
    // Launched and up to its sign-in screen.
    bool start(const QString &profile)
    {
        return launch(profile)
            && until([this] { return navigator() && idle() && isScreen(current(), QStringLiteral("LoginView")); });
    }

    QQuickItem *navigator() const { return ScreenHarness::navigatorOf(m_window); }
    QQuickItem *current() const { return ScreenHarness::currentOf(m_window); }
    bool idle() const { return ScreenHarness::idle(m_window); }

    // Items made by repeaters and navigators need not be QObject children of
    // the window: walk the item tree from the root (the overlay's dialogs
    // included).
    QList<QQuickItem *> items(const QString &name) const
    {
        QList<QQuickItem *> out;
        QQuickItem *root = m_window->contentItem();
        while (root->parentItem())
            root = root->parentItem();
        collect(root, name, &out);
        return out;
    }
    QQuickItem *anyItem(const QString &name) const
    {
        const auto all = items(name);
        return all.isEmpty() ? nullptr : all.last();
    }
    template<typename T = QObject>
    T *logicOf(const QString &view) const
    {
        return qobject_cast<T *>(ScreenHarness::logicOf(anyItem(view)));
    }
    // The one of that name a tap aims at.
    virtual QQuickItem *visibleItem(const QString &name) const
    {
        QQuickItem *found = nullptr;
        for (QQuickItem *candidate : items(name))
            if (shownOnScreen(candidate))
                found = candidate;
        return found;
    }

    void back() { QTest::keyClick(m_window, Qt::Key_Escape); }
    void tapAt(QPointF scenePoint) { QTest::mouseClick(m_window, Qt::LeftButton, {}, scenePoint.toPoint()); }
    // Lets a layout that just changed (a button shown in the action bar)
    // reach its places before a tap aims at them.
    void settle()
    {
        QSignalSpy swapped(m_window, &QQuickWindow::frameSwapped);
        m_window->requestUpdate();
        swapped.wait(1000);
    }
    void tap(const QString &name)
    {
        settle();
        QQuickItem *item = visibleItem(name);
        QVERIFY2(item, qPrintable(name));
        tapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    }
    int requestsOf(const QString &op) const
    {
        int n = 0;
        for (const auto &r : m_cloud.requests())
            n += r.op == op;
        return n;
    }
    // Every item of that name below root, in the item tree.
    static void collect(QQuickItem *root, const QString &name, QList<QQuickItem *> *out)
    {
        if (!root)
            return;
        if (root->objectName() == name)
            out->append(root);
        for (QQuickItem *child : root->childItems())
            collect(child, name, out);
    }
};
