// Start-up of the app beside two references built in this tree: a bare Qt
// Quick window (startup_bare) and a bare Qt Quick Controls sign-in form
// (startup_bare_form). The three are started in turn, each stopped once it has
// shown what the benchmark waits for:
//   first frame: the first frame rendered (the app's splash);
//   ready frame: the first frame with the sign-in screen in place.
// Both programs print "first-frame" and "ready-frame" as they reach them (the
// app under --first-frame-exit); the times are taken here, from the start of
// the process, so loading and linking count too.
//
//   bench_startup [--rounds N] [--native] [--device PROFILE]
//
// By default both run offscreen with the software renderer, as the tests do;
// --native leaves the platform and renderer to the environment (e.g. X11 and
// OpenGL).

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Marks
{
    double firstMs = -1;
    double readyMs = -1;
};

Marks runOnce(const QString &program, const QStringList &arguments, const QProcessEnvironment &env)
{
    Marks marks;
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    p.start(program, arguments);
    QByteArray out;
    while (marks.readyMs < 0 && clock.elapsed() < 20000) {
        if (!p.waitForReadyRead(20000))
            break;
        out += p.readAllStandardOutput();
        const double now = double(clock.nsecsElapsed()) / 1e6;
        if (marks.firstMs < 0 && out.contains("first-frame"))
            marks.firstMs = now;
        if (out.contains("ready-frame"))
            marks.readyMs = now;
    }
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
    }
    return marks;
}

struct Spread
{
    double min = 0, median = 0, max = 0;
};

Spread spread(std::vector<double> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {v.front(), median, v.back()};
}

void print(const char *what, const Spread &s, const char *unit)
{
    std::printf("  %-34s %8.2f %8.2f %8.2f %s\n", what, s.min, s.median, s.max, unit);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption rounds(QStringLiteral("rounds"), QStringLiteral("Pairs of starts (default 15)."),
                                    QStringLiteral("n"), QStringLiteral("15"));
    const QCommandLineOption native(QStringLiteral("native"),
                                    QStringLiteral("Use the environment's platform and renderer."));
    const QCommandLineOption device(QStringLiteral("device"), QStringLiteral("The app's device profile."),
                                    QStringLiteral("profile"), QStringLiteral("phone"));
    parser.addOptions({rounds, native, device});
    parser.process(app);

    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!parser.isSet(native)) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    }
    env.insert(QStringLiteral("QT_QUICK_CONTROLS_STYLE"), QStringLiteral("Basic"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    // A fresh sign-in store and an endpoint nobody answers on: start-up must
    // not wait for the network.
    env.insert(QStringLiteral("NORLET_STORE"), dir.filePath(QStringLiteral("store.json")));
    env.insert(QStringLiteral("NORLET_MOBILE_HOST"), QStringLiteral("http://127.0.0.1:9"));

    const QString appPath = QStringLiteral(NORLET_APP_PATH);
    const QStringList appArgs{QStringLiteral("--first-frame-exit"), QStringLiteral("--device"), parser.value(device)};
    const QString barePath = QStringLiteral(NORLET_BARE_PATH);
    const QString formPath = QStringLiteral(NORLET_BARE_FORM_PATH);
    // The form at the app's window size, so both draw the same area.
    const QString profile = parser.value(device);
    const bool large = profile == QLatin1String("tablet") || profile == QLatin1String("ipad");
    const QStringList formArgs{QStringLiteral("--first-frame-exit"), QStringLiteral("--size"),
                               large ? QStringLiteral("1024x768") : QStringLiteral("320x480")};

    // One start of each first, not counted: the files are in the page cache
    // for every counted start alike.
    runOnce(appPath, appArgs, env);
    runOnce(barePath, {}, env);
    runOnce(formPath, formArgs, env);

    std::vector<double> appFirst, appReady, bareFirst, formFirst, firstRatio, readyRatio, formRatio;
    const int n = std::max(1, parser.value(rounds).toInt());
    for (int i = 0; i < n; ++i) {
        // Alternating which goes first evens out any drift of the machine.
        Marks a, b, f;
        if (i % 2 == 0) {
            a = runOnce(appPath, appArgs, env);
            b = runOnce(barePath, {}, env);
            f = runOnce(formPath, formArgs, env);
        } else {
            f = runOnce(formPath, formArgs, env);
            b = runOnce(barePath, {}, env);
            a = runOnce(appPath, appArgs, env);
        }
        if (a.firstMs < 0 || a.readyMs < 0 || b.firstMs < 0 || f.firstMs < 0) {
            std::fprintf(stderr, "round %d: a program did not report its frames\n", i + 1);
            return 1;
        }
        appFirst.push_back(a.firstMs);
        appReady.push_back(a.readyMs);
        bareFirst.push_back(b.firstMs);
        formFirst.push_back(f.firstMs);
        formRatio.push_back(a.readyMs / f.firstMs);
        firstRatio.push_back(a.firstMs / b.firstMs);
        readyRatio.push_back(a.readyMs / b.firstMs);
    }

    std::printf("start-up, %d pairs (%s)                 min   median      max\n", n,
                parser.isSet(native) ? "native platform" : "offscreen, software");
    print("bare window, first frame", spread(bareFirst), "ms");
    print("bare Controls form, first frame", spread(formFirst), "ms");
    print("app, first frame (splash)", spread(appFirst), "ms");
    print("app, sign-in screen shown", spread(appReady), "ms");
    print("app first frame / bare first frame", spread(firstRatio), "x");
    print("app sign-in shown / bare first frame", spread(readyRatio), "x");
    print("app sign-in shown / bare form", spread(formRatio), "x");
    return 0;
}
