#include "NorletCloud.h"

#include "utils/AppLifecycle.h"
#include "utils/Config.h"
#include "utils/Descriptor.h"
#include "utils/DeviceProfile.h"
#include "utils/LocalStore.h"
#include "utils/Platform.h"
#include "utils/types/DeviceType.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// A typeface stored uncompressed in the resources is used where it lies in
// the program's image; reading it in would keep a copy of it on the heap for
// the whole run.
void addPackagedFont(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        if (const uchar *bytes = file.map(0, file.size())) {
            QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), file.size()));
            return;
        }
    }
    QFontDatabase::addApplicationFont(path);
}

} // namespace

NorletCloud::NorletCloud(QGuiApplication &app, const QString &applicationId)
    : m_app(app)
{
    Descriptor::set(applicationId, QStringLiteral(NORLET_VERSION));
    connect(&app, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState s) {
        AppLifecycle::instance()->setActive(s == Qt::ApplicationActive);
    });
}

NorletCloud::~NorletCloud() = default;

QString NorletCloud::configure(const QStringList &arguments)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Norlet Cloud"));
    p.addHelpOption();
    const QCommandLineOption mobile(QStringLiteral("mobile-host"),
                                    QStringLiteral("Mobile cloud endpoint (host, host:port or URL)."),
                                    QStringLiteral("host"));
    const QCommandLineOption web(QStringLiteral("web-host"), QStringLiteral("Web REST endpoint."),
                                 QStringLiteral("host"));
    const QCommandLineOption device(QStringLiteral("device"),
                                    QStringLiteral("Device profile: %1, or WxH@DPI[:manufacturer[:os]].")
                                        .arg(DeviceProfile::presetNames().join(QStringLiteral(", "))),
                                    QStringLiteral("profile"));
    const QCommandLineOption store(QStringLiteral("store"),
                                   QStringLiteral("File for the local sign-in store (default: the platform's)."),
                                   QStringLiteral("file"));
    const QCommandLineOption firstFrameExit(
        QStringLiteral("first-frame-exit"),
        QStringLiteral("Print \"first-frame\" at the first frame shown and \"ready-frame\" at the first with the "
                       "sign-in screen, then quit (for start-up measurements)."));
    p.addOptions({mobile, web, device, store, firstFrameExit});
    if (!p.parse(arguments))
        return p.errorText();
    if (p.isSet(QStringLiteral("help")))
        return p.helpText();

    QString err = Config::loadFromEnvironment();
    if (!err.isEmpty())
        return err;
    if (p.isSet(mobile) && !(err = Config::setMobileEndpoint(p.value(mobile))).isEmpty())
        return err;
    if (p.isSet(web) && !(err = Config::setWebEndpoint(p.value(web))).isEmpty())
        return err;

    QString profile = p.value(device);
    if (profile.isEmpty())
        profile = qEnvironmentVariable("NORLET_DEVICE");
    if (!profile.isEmpty()) {
        DeviceFacts facts;
        if (!DeviceProfile::parse(profile, &facts, &err))
            return err;
        DeviceProfile::setCurrent(facts);
    }
    QString storeFile = p.value(store);
    if (storeFile.isEmpty())
        storeFile = qEnvironmentVariable("NORLET_STORE");
    // A folder or a pipe named as the store would block the start or lose
    // what is saved: refuse it with a message instead.
    if (!storeFile.isEmpty() && !(err = LocalStore::useFile(storeFile)).isEmpty())
        return err;
    exitAfterFirstFrames() = p.isSet(firstFrameExit);
    return {};
}

QString NorletCloud::navigatorUrlFor(const QString &deviceType)
{
    return deviceType == DeviceType::TABLET ? QStringLiteral("qrc:/Norlet/Tablet/Application.qml")
                                            : QStringLiteral("qrc:/Norlet/Phone/Application.qml");
}

QSize NorletCloud::designSize(const QSize &pixels, double dpi)
{
    if (dpi <= 0)
        dpi = 160;
    return QSize(int(std::lround(pixels.width() * 160.0 / dpi)), int(std::lround(pixels.height() * 160.0 / dpi)));
}

bool NorletCloud::start()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    const DeviceFacts facts = DeviceProfile::current();
    const QSize size = designSize(facts.resolution, facts.dpi);

    // Chosen once; a device that rotates keeps its family.
    const QString url = navigatorUrlFor(Platform::deviceType());
    m_engine->setInitialProperties({{QStringLiteral("navigatorUrl"), url},
                                    {QStringLiteral("devicePixelsPerUnit"), facts.dpi > 0 ? facts.dpi / 160.0 : 1.0},
                                    {QStringLiteral("width"), size.width()},
                                    {QStringLiteral("height"), size.height()}});
    // The root's types first, then the navigator's on the engine's loader
    // thread from then on: they load while this thread makes the window,
    // draws the splash and registers the typeface. Asked for before the root
    // is loaded, they would hold the root's load up behind them.
    { QQmlComponent rootTypes(m_engine.get(), QUrl(QStringLiteral("qrc:/Main.qml"))); }
    m_navigator = std::make_unique<QQmlComponent>(m_engine.get(), QUrl(url), QQmlComponent::Asynchronous);
    m_engine->load(QUrl(QStringLiteral("qrc:/Main.qml")));
    if (m_engine->rootObjects().isEmpty())
        return false;
    if (auto *w = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first())) {
        w->setMinimumSize(size);
        w->setMaximumSize(size);
        if (exitAfterFirstFrames())
            reportFirstFrames(w);
        // The navigator is made only once its types are all in: one asked
        // for while they still load is loaded again, synchronously, on this
        // thread.
        const auto makeNavigator = [this, w] {
            if (!m_fontsIn || m_navigator->isLoading() || w->property("navigatorActive").toBool())
                return;
            w->setProperty("navigatorActive", true);
        };
        connect(m_navigator.get(), &QQmlComponent::statusChanged, this, makeNavigator);
        // The first frame shows the splash alone; the typeface comes right
        // after it, so the splash is up as early as a bare window's first
        // frame. Queued: a threaded render loop swaps on its own thread.
        connect(w, &QQuickWindow::frameSwapped, this, [this, makeNavigator] {
            for (const char *font : {":/com/norlet/fonts/texgyreheros-regular.otf",
                                     ":/com/norlet/fonts/texgyreheros-bold.otf"})
                addPackagedFont(QString::fromLatin1(font));
            QFontDatabase::families();
            m_fontsIn = true;
            makeNavigator();
        }, Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
    return true;
}

bool &NorletCloud::exitAfterFirstFrames()
{
    static bool exit = false;
    return exit;
}

void NorletCloud::reportFirstFrames(QQuickWindow *window)
{
    auto *loader = window->findChild<QObject *>(QStringLiteral("navigatorLoader"));
    const auto ready = [loader] { return loader && loader->property("status").toInt() == 1; }; // Loader.Ready
    auto firstSeen = std::make_shared<bool>(false);
    connect(window, &QQuickWindow::frameSwapped, this, [ready, firstSeen] {
        if (!*firstSeen) {
            *firstSeen = true;
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
        }
        // A frame swapped after the navigator is ready shows the sign-in screen.
        if (ready()) {
            std::fputs("ready-frame\n", stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
    });
}

QQuickWindow *NorletCloud::window() const
{
    if (!m_engine || m_engine->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
}
