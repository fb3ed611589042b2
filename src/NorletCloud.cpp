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
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>

#include <cmath>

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
    p.addOptions({mobile, web, device, store});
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
        if (!DeviceProfile::parse(profile, &facts))
            return QStringLiteral("Unknown device profile \"%1\".").arg(profile);
        DeviceProfile::setCurrent(facts);
    }
    QString storeFile = p.value(store);
    if (storeFile.isEmpty())
        storeFile = qEnvironmentVariable("NORLET_STORE");
    // A folder or a pipe named as the store would block the start or lose
    // what is saved: refuse it with a message instead.
    if (!storeFile.isEmpty() && !(err = LocalStore::useFile(storeFile)).isEmpty())
        return err;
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
    for (const char *font : {":/com/norlet/fonts/texgyreheros-regular.otf", ":/com/norlet/fonts/texgyreheros-bold.otf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(font));

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    const DeviceFacts facts = DeviceProfile::current();
    const QSize size = designSize(facts.resolution, facts.dpi);

    // Chosen once; a device that rotates keeps its family.
    const QString url = navigatorUrlFor(Platform::deviceType());
    m_engine->setInitialProperties({{QStringLiteral("navigatorUrl"), url},
                                    {QStringLiteral("width"), size.width()},
                                    {QStringLiteral("height"), size.height()}});
    m_engine->load(QUrl(QStringLiteral("qrc:/Main.qml")));
    if (m_engine->rootObjects().isEmpty())
        return false;
    if (auto *w = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first())) {
        w->setMinimumSize(size);
        w->setMaximumSize(size);
    }
    return true;
}

QQuickWindow *NorletCloud::window() const
{
    if (!m_engine || m_engine->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
}
