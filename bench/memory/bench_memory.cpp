// Resident memory of the locations screens, each beside the bare reference
// program (bench_memory_bare: one Window with one Text, 320 x 480 beside the
// phone and sign-in figures, 1024 x 768 beside the tablet's), started
// alternately in one run; every process is measured a second after its
// screen is up.
//
//   bench_memory [--rounds N] [--locations 10,200,1000] [--refreshes N]
//
// Prints, per screen and account size, the resident set (RSS) and its
// anonymous part (heap and other non-file memory) as ratios to the bare
// program's of the same round, and the RSS beside the Qt Quick Controls
// reference (startup_bare_form: a bare sign-in form, same sizes): min /
// median / max over the rounds.
//
// `bench_memory --screen Phone|Tablet|SignIn N` is one measured process: the
// app's own start-up, signed in to an account of N locations with 50
// thermostats each, showing the locations screen (or, for SignIn, staying on
// the phone's sign-in screen), offscreen with the software renderer. The
// locations screen is pushed over the sign-in screen, as signing in does, so
// its own cost is its figure less SignIn's at the same size. With
// --refreshes, each process first gets that many refresh answers, 1.5 s
// apart, and is measured 2.5 s after the last: once it has settled.

#include "BenchAccounts.h"
#include "NorletCloud.h"
#include "controllers/Locations.h"
#include "controllers/Login.h"
#include "services/AnswerWorker.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(Norlet_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_PhonePlugin)
Q_IMPORT_QML_PLUGIN(Norlet_TabletPlugin)

namespace {

// Fast enough that the app's own ten-second refresh never comes before the
// process is measured, slow enough for each answer to settle.
constexpr int RefreshEveryMs = 1500;

QString signInAnswer(int locations)
{
    return QString::fromUtf8(BenchAccounts::answer(BenchAccounts::leanAccount(locations, 50), QStringLiteral("t")));
}

// The app's own start-up (NorletCloud: its settings, root window, splash,
// fonts and navigator with the sign-in screen), signed in to the account;
// then the locations screen is pushed over the sign-in screen as signing in
// does. "SignIn" stays on the sign-in screen: the floor a screen stands on.
int runScreen(int argc, char **argv, const QString &family, int locations, int refreshes)
{
    QTemporaryDir storeDir;
    const QString error = NorletCloud::configure(
        {QString::fromLocal8Bit(argv[0]), QStringLiteral("--device"),
         family == QLatin1String("Tablet") ? QStringLiteral("tablet") : QStringLiteral("phone"),
         QStringLiteral("--store"), storeDir.filePath(QStringLiteral("store.json")),
         // Nothing answers there: no call ever leaves the machine.
         QStringLiteral("--mobile-host"), QStringLiteral("127.0.0.1:1")});
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    // As main() does.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QGuiApplication app(argc, argv);
    NorletCloud root(app, QStringLiteral("com.norlet.cloud"));
    if (!root.start())
        return 1;
    QQuickWindow *window = root.window();
    const auto navigator = [window] { return window->findChild<QQuickItem *>(QStringLiteral("navigator")); };

    enum class Stage { Starting, Pushing, Measuring } stage = Stage::Starting;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        QQuickItem *nav = navigator();
        if (stage == Stage::Starting && nav && !nav->property("busy").toBool()) {
            stage = Stage::Pushing;
            Login::injectAnswerForTest(QStringLiteral("login"), signInAnswer(locations));
            AnswerWorker::waitForIdle();
            if (family != QLatin1String("SignIn")) {
                QQmlExpression push(qmlContext(nav), nav,
                                    QStringLiteral("push(\"qrc:/Norlet/%1/LocationsView.qml\")").arg(family));
                push.evaluate();
                if (push.hasError())
                    std::fprintf(stderr, "%s\n", qPrintable(push.error().toString()));
            }
            window->update();
        } else if (stage == Stage::Pushing && nav && !nav->property("busy").toBool()) {
            stage = Stage::Measuring;
            // Refresh answers as the app gets them: the bytes parsed on the
            // answer worker, the records stored on the main thread. The bytes
            // are made once (3 MB at 200 locations, held throughout, as a
            // reply's are while it arrives).
            static const QByteArray answer = refreshes > 0 ? signInAnswer(locations).toUtf8() : QByteArray();
            for (int i = 1; i <= refreshes; ++i)
                QTimer::singleShot(RefreshEveryMs * i, &app, [&app] {
                    AnswerWorker::parse(answer, &app, nullptr, [](const QJsonValue &decoded) {
                        Locations::injectDecodedAnswerForTest(QStringLiteral("refresh"), decoded);
                    });
                });
            QTimer::singleShot(RefreshEveryMs * refreshes + (refreshes > 0 ? 2500 : 1000), [] {
                std::printf("ready\n");
                std::fflush(stdout);
            });
        }
    }, Qt::QueuedConnection);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    return app.exec();
}

struct Rss
{
    double total = 0; // kB
    double anon = 0;
};

Rss rssOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    Rss r;
    if (!f.open(QIODevice::ReadOnly))
        return r;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        if (parts[0] == "VmRSS:")
            r.total = parts[1].toDouble();
        else if (parts[0] == "RssAnon:")
            r.anon = parts[1].toDouble();
    }
    return r;
}

// Starts a program, waits for its "ready", reads its memory and ends it.
Rss measure(const QString &program, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("QT_QUICK_CONTROLS_STYLE"), QStringLiteral("Basic"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    Rss r;
    if (!p.waitForStarted(10000))
        return r;
    while (p.state() == QProcess::Running && !p.canReadLine())
        p.waitForReadyRead(60000);
    if (p.readLine().trimmed() == "ready")
        r = rssOf(p.processId());
    p.closeWriteChannel();
    if (!p.waitForFinished(10000))
        p.kill();
    p.waitForFinished(2000);
    return r;
}

struct Figures
{
    std::vector<double> rss, anon, ratio, anonRatio, formRatio;
};

QString spread(std::vector<double> v, int decimals)
{
    if (v.empty())
        return QStringLiteral("-");
    std::sort(v.begin(), v.end());
    const double median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    return QStringLiteral("%1 / %2 / %3")
        .arg(v.front(), 0, 'f', decimals)
        .arg(median, 0, 'f', decimals)
        .arg(v.back(), 0, 'f', decimals);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 4 && qstrcmp(argv[1], "--screen") == 0)
        return runScreen(argc, argv, QString::fromLatin1(argv[2]), QByteArray(argv[3]).toInt(),
                         argc > 4 ? QByteArray(argv[4]).toInt() : 0);

    QCoreApplication app(argc, argv);
    int rounds = 5;
    int refreshes = 0;
    QList<int> sizes{10, 200, 1000};
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--rounds"))
            rounds = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--refreshes"))
            refreshes = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--locations")) {
            sizes.clear();
            for (const QString &n : args[i + 1].split(','))
                sizes << n.toInt();
        }
    }
    const QString self = QCoreApplication::applicationFilePath();
    const QString bare = QStringLiteral(NORLET_BARE_PROGRAM);
    const QString form = QStringLiteral(NORLET_BARE_FORM_PROGRAM);

    // Each family beside a bare window of its own window's size.
    Figures bareFigures, bareTabletFigures, formFigures, formTabletFigures;
    std::map<QString, Figures> screens;
    for (int round = 0; round < rounds; ++round) {
        const Rss phoneRef = measure(bare, {});
        const Rss tabletRef = measure(bare, {QStringLiteral("1024"), QStringLiteral("768")});
        const Rss phoneForm = measure(form, {});
        const Rss tabletForm = measure(form, {QStringLiteral("1024"), QStringLiteral("768")});
        if (phoneRef.total <= 0 || tabletRef.total <= 0 || phoneForm.total <= 0 || tabletForm.total <= 0) {
            std::fprintf(stderr, "the bare program did not get ready\n");
            return 1;
        }
        bareFigures.rss.push_back(phoneRef.total / 1024);
        bareFigures.anon.push_back(phoneRef.anon / 1024);
        bareTabletFigures.rss.push_back(tabletRef.total / 1024);
        bareTabletFigures.anon.push_back(tabletRef.anon / 1024);
        formFigures.rss.push_back(phoneForm.total / 1024);
        formFigures.anon.push_back(phoneForm.anon / 1024);
        formTabletFigures.rss.push_back(tabletForm.total / 1024);
        formTabletFigures.anon.push_back(tabletForm.anon / 1024);
        for (const char *family : {"SignIn", "Phone", "Tablet"}) {
            const bool tablet = qstrcmp(family, "Tablet") == 0;
            const Rss &ref = tablet ? tabletRef : phoneRef;
            const Rss &formRef = tablet ? tabletForm : phoneForm;
            for (int n : sizes) {
                const Rss r = measure(self, {QStringLiteral("--screen"), QLatin1String(family), QString::number(n),
                                             QString::number(refreshes)});
                Figures &f = screens[QStringLiteral("%1 %2").arg(QLatin1String(family)).arg(n, 5)];
                if (r.total <= 0)
                    continue;
                f.rss.push_back(r.total / 1024);
                f.anon.push_back(r.anon / 1024);
                f.ratio.push_back(r.total / ref.total);
                f.anonRatio.push_back(r.anon / std::max(1.0, ref.anon));
                f.formRatio.push_back(r.total / formRef.total);
            }
        }
    }
    std::printf("%d rounds, %d refreshes; figures min / median / max\n", rounds, refreshes);
    std::printf("%-14s  %-24s  %-24s  %-20s  %-20s  %-20s\n", "program", "RSS MB", "anonymous MB", "RSS x bare",
                "anonymous x bare", "RSS x bare form");
    std::printf("%-14s  %-24s  %-24s\n", "bare", qPrintable(spread(bareFigures.rss, 1)),
                qPrintable(spread(bareFigures.anon, 1)));
    std::printf("%-14s  %-24s  %-24s\n", "bare 1024x768", qPrintable(spread(bareTabletFigures.rss, 1)),
                qPrintable(spread(bareTabletFigures.anon, 1)));
    std::printf("%-14s  %-24s  %-24s\n", "bare form", qPrintable(spread(formFigures.rss, 1)),
                qPrintable(spread(formFigures.anon, 1)));
    std::printf("%-14s  %-24s  %-24s\n", "form 1024x768", qPrintable(spread(formTabletFigures.rss, 1)),
                qPrintable(spread(formTabletFigures.anon, 1)));
    for (const auto &[name, f] : screens)
        std::printf("%-14s  %-24s  %-24s  %-20s  %-20s  %-20s\n", qPrintable(name), qPrintable(spread(f.rss, 1)),
                    qPrintable(spread(f.anon, 1)), qPrintable(spread(f.ratio, 2)),
                    qPrintable(spread(f.anonRatio, 2)), qPrintable(spread(f.formRatio, 2)));
    return 0;
}
