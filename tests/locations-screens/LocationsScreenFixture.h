#pragma once

// A locations screen pushed into a bare navigator on the offscreen platform,
// signed in against the stand-in cloud, with the screens' clock under the
// test's hand.

#include "StandinServer.h"
#include "TestSupport.h"

#include "controllers/Login.h"
#include "utils/Clock.h"
#include "utils/Config.h"
#include "utils/DeviceProfile.h"
#include "utils/EventChannel.h"
#include "utils/Platform.h"
#include "controllers/Locations.h"
#include "views/logic/LocationsViewLogic.h"

#include <QDir>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace LocationsScreenFixture {

inline const QString DemoEmail = QStringLiteral("Demo.Owner@Norlet.example");
inline const QString DemoPassword = QStringLiteral("warm-house-42");

struct Screen
{
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;

    QQuickItem *navigator() const { return window->findChild<QQuickItem *>(QStringLiteral("navigator")); }
    QQuickItem *current() const { return navigator()->property("currentItem").value<QQuickItem *>(); }
    bool idle() const { return !navigator()->property("busy").toBool(); }
    // Pushed screens hang in the visual tree, not in the object tree.
    static QQuickItem *findItem(QQuickItem *root, const QString &name)
    {
        if (!root)
            return nullptr;
        if (root->objectName() == name)
            return root;
        for (QQuickItem *child : root->childItems())
            if (QQuickItem *found = findItem(child, name))
                return found;
        return nullptr;
    }
    QQuickItem *item(const QString &name) const { return findItem(window->contentItem(), name); }
    // A control of the pager's page for location `index`, once that page exists.
    QQuickItem *pageItem(int index, const QString &name) const
    {
        QList<QQuickItem *> todo{window->contentItem()};
        while (!todo.isEmpty()) {
            QQuickItem *i = todo.takeFirst();
            if (i->objectName() == QLatin1String("LocationPage") && i->property("index").toInt() == index)
                return findItem(i, name);
            todo.append(i->childItems());
        }
        return nullptr;
    }
    LocationsViewLogic *logic() const
    {
        auto *view = item(QStringLiteral("LocationsView"));
        return view ? qobject_cast<LocationsViewLogic *>(view->property("logic").value<QObject *>()) : nullptr;
    }
    QPoint centreOf(QQuickItem *i) const { return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint(); }
    void click(QQuickItem *i) const { QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(i)); }
    QRectF sceneRect(QQuickItem *i) const { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); }
};

inline void loadFonts()
{
    for (const char *font : {":/com/norlet/fonts/texgyreheros-regular.otf", ":/com/norlet/fonts/texgyreheros-bold.otf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(font));
}

inline std::unique_ptr<Screen> start(const QString &profile, QSize size)
{
    DeviceFacts facts;
    if (!DeviceProfile::parse(profile, &facts))
        return nullptr;
    DeviceProfile::setCurrent(facts);
    Platform::resetForTest();
    auto s = std::make_unique<Screen>();
    s->engine = std::make_unique<QQmlApplicationEngine>();
    s->engine->addImportPath(QStringLiteral("qrc:/"));
    s->engine->setInitialProperties({{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}});
    s->engine->loadData(R"(
import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Norlet.Controls
Window {
    visible: true
    color: Theme.background
    function pushScreen(url) { stack.push(url) }
    StackView {
        id: stack
        objectName: "navigator"
        anchors.fill: parent
        initialItem: Item { objectName: "firstScreen" }
    }
}
)");
    if (s->engine->rootObjects().isEmpty())
        return nullptr;
    s->window = qobject_cast<QQuickWindow *>(s->engine->rootObjects().first());
    QSignalSpy swapped(s->window, &QQuickWindow::frameSwapped);
    if (!s->window || !swapped.wait(5000))
        return nullptr;
    return s;
}

inline bool signIn(QObject *context)
{
    bool done = false;
    bool ok = false;
    auto c = QObject::connect(Login::events(), &EventChannel::fired, context, [&](const QString &name) {
        if (name == QLatin1String("success") || name == QLatin1String("fault")) {
            done = true;
            ok = name == QLatin1String("success");
        }
    });
    Login::performLogin(DemoEmail, DemoPassword);
    QTest::qWaitFor([&] { return done; }, 10000);
    QObject::disconnect(c);
    return ok;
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
    QTest::qWaitFor([&] { return s.idle(); }, 2000);
    s.window->requestUpdate();
    QSignalSpy swapped(s.window, &QQuickWindow::frameSwapped);
    swapped.wait(1000);
    const QImage image = s.window->grabWindow();
    QDir().mkpath(QStringLiteral(NORLET_RENDER_DIR));
    return !image.isNull() && image.save(QStringLiteral(NORLET_RENDER_DIR "/%1.png").arg(name));
}

} // namespace LocationsScreenFixture
