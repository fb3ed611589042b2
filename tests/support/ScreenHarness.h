#pragma once

// Screens through the real QML on the offscreen platform: a window holding a
// navigator, ways to find and press what it shows, the demo account signed in
// against the stand-in cloud, and a PNG of the window (build folder, renders/).
// Header-only, so only the tests that show screens pull in Qt Quick.

#include "TestSupport.h"

#include "controllers/Login.h"
#include "utils/DeviceProfile.h"
#include "utils/EventChannel.h"
#include "utils/Platform.h"

#include <QDir>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace ScreenHarness {

// A bare navigator whose first screen is empty; pushScreen(url) shows a screen.
inline constexpr const char *StackRoot = R"(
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
)";

// A family's own navigator, loaded from the url in navigatorUrl.
inline constexpr const char *FamilyRoot = R"(
import QtQuick
import QtQuick.Window
import Norlet.Controls
Window {
    property url navigatorUrl
    visible: true
    color: Theme.background
    Loader {
        objectName: "navigatorLoader"
        anchors.fill: parent
        source: navigatorUrl
        focus: true
    }
}
)";

// The navigator of a window, the screen it shows, and whether it has come to
// rest (no push or pop moving).
inline QQuickItem *navigatorOf(const QQuickWindow *window)
{
    return window->findChild<QQuickItem *>(QStringLiteral("navigator"));
}
inline QQuickItem *currentOf(const QQuickWindow *window)
{
    auto *nav = navigatorOf(window);
    return nav ? nav->property("currentItem").value<QQuickItem *>() : nullptr;
}
inline bool idle(const QQuickWindow *window)
{
    auto *nav = navigatorOf(window);
    return nav && !nav->property("busy").toBool();
}

// A screen named so, or made from the QML type of that name.
inline bool isScreen(const QQuickItem *item, const QString &name)
{
    return item && (item->objectName() == name || QString::fromLatin1(item->metaObject()->className()).startsWith(name));
}
// Types `text` key by key, as a user on a hardware keyboard would.
inline void typeText(QWindow *window, const QString &text)
{
    for (QChar c : text)
        QTest::keyClick(window, char(c.toLatin1()));
}
// The logic object a screen or body carries.
inline QObject *logicOf(const QObject *view)
{
    return view ? view->property("logic").value<QObject *>() : nullptr;
}

struct Screen
{
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;

    QQuickItem *navigator() const { return navigatorOf(window); }
    QQuickItem *current() const { return currentOf(window); }
    bool idle() const { return ScreenHarness::idle(window); }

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
    template<typename T = QObject>
    T *find(const QString &name) const { return window->findChild<T *>(name); }
    QObject *object(const QString &name) const { return window->findChild<QObject *>(name); }

    // A control of the pager's page (objectName `page`) for position `index`.
    QQuickItem *pageItem(const QString &page, int index, const QString &name) const
    {
        QList<QQuickItem *> todo{window->contentItem()};
        while (!todo.isEmpty()) {
            QQuickItem *i = todo.takeFirst();
            if (i->objectName() == page && i->property("index").toInt() == index)
                return findItem(i, name);
            todo.append(i->childItems());
        }
        return nullptr;
    }

    // The logic of the screen named `view`, shown or held in the object tree.
    template<typename T = QObject>
    T *logicOf(const QString &view) const
    {
        QObject *v = item(view);
        if (!v)
            v = window->findChild<QObject *>(view);
        return qobject_cast<T *>(ScreenHarness::logicOf(v));
    }

    QPoint centreOf(QQuickItem *i) const { return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint(); }
    void click(QQuickItem *i) const { QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(i)); }
    QRectF sceneRect(QQuickItem *i) const { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); }
};

// The device the screens are laid out for ("phone", "tablet", ...).
inline bool useProfile(const QString &profile)
{
    DeviceFacts facts;
    if (!DeviceProfile::parse(profile, &facts))
        return false;
    DeviceProfile::setCurrent(facts);
    Platform::resetForTest();
    return true;
}

// The packaged typeface, so renders do not depend on the machine's fonts.
inline bool loadFonts()
{
    bool ok = true;
    for (const char *font : {":/com/norlet/fonts/texgyreheros-regular.otf", ":/com/norlet/fonts/texgyreheros-bold.otf"})
        ok = QFontDatabase::addApplicationFont(QString::fromLatin1(font)) >= 0 && ok;
    return ok;
}

// Loads rootQml as a window of `size` and waits for its first frame; S is
// Screen or a test's own Screen with more helpers.
template<typename S = Screen>
std::unique_ptr<S> start(const char *rootQml, QSize size, QVariantMap properties = {})
{
    auto s = std::make_unique<S>();
    s->engine = std::make_unique<QQmlApplicationEngine>();
    s->engine->addImportPath(QStringLiteral("qrc:/"));
    properties.insert(QStringLiteral("width"), size.width());
    properties.insert(QStringLiteral("height"), size.height());
    s->engine->setInitialProperties(properties);
    s->engine->loadData(rootQml);
    if (s->engine->rootObjects().isEmpty())
        return nullptr;
    s->window = qobject_cast<QQuickWindow *>(s->engine->rootObjects().first());
    if (!s->window)
        return nullptr;
    QSignalSpy swapped(s->window, &QQuickWindow::frameSwapped);
    if (!swapped.wait(5000))
        return nullptr;
    return s;
}

// Signs the demo account in; true once the cloud said yes.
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
    Login::performLogin(TestSupport::DemoEmail, TestSupport::DemoPassword);
    const bool answered = QTest::qWaitFor([&] { return done; }, 10000);
    QObject::disconnect(c);
    return answered && ok;
}

// Draws a fresh frame and saves the window as renders/<name>.png. Callers
// first let their animations finish.
inline bool saveRender(QQuickWindow *window, const QString &name)
{
    window->requestUpdate();
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    swapped.wait(1000);
    const QImage image = window->grabWindow();
    QDir().mkpath(QStringLiteral(NORLET_RENDER_DIR));
    return !image.isNull() && image.save(QStringLiteral(NORLET_RENDER_DIR "/%1.png").arg(name));
}
inline bool saveRender(Screen &s, const QString &name)
{
    return saveRender(s.window, name);
}

} // namespace ScreenHarness
