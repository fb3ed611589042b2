// The main thread's cost of a sign-in and of a refresh on the locations
// screens, for accounts of 10, 200 and 1,000 locations with 50 thermostats
// each, beside the parse of the same answer. The app parses answers on a
// worker thread, so the screens' share (`screens_ms`: everything but the
// parse) is what the main thread pays.
//
// A sign-in stores the answer and shows the locations screen; a refresh lands
// a new answer (every indoor reading moved) on the screen on show. Both end
// with the events they post handled, the frame they ask for included. Times
// are the main thread's CPU time, so a busy machine does not inflate them.
// Counters: parse_ms (the parse alone, measured beside), store_ms (the
// controller keeping the list), screens_ms (showing the screen, or the
// screen's listeners of the controller's events, plus the posted work;
// posted_ms is that last part of a sign-in: the first frame and what the
// screen left for later; render_ms the frames' drawing, part of screens_ms).
//
// Run: QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software bench_screens
//      --benchmark_repetitions=5 (min, median and max over the repetitions)
//      [--isolated] (each case in its own process)

#include "BenchAccounts.h"
#include "controllers/Locations.h"
#include "controllers/Login.h"
#include "services/AnswerWorker.h"
#include "utils/EventChannel.h"
#include "utils/types/Convert.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QProcess>
#include <QTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

#include <time.h>

Q_IMPORT_QML_PLUGIN(Norlet_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_PhonePlugin)
Q_IMPORT_QML_PLUGIN(Norlet_TabletPlugin)

namespace {

constexpr int ThermostatsPerLocation = 50;

// The main thread's own CPU time: other work on the machine does not count.
struct ThreadClock
{
    qint64 t0 = now();
    static qint64 now()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }
    void start() { t0 = now(); }
    qint64 nsecsElapsed() const { return now() - t0; }
};

// `drift` moves every indoor and outdoor reading, as a live account's refresh does.
QString answer(int locations, int drift, bool signIn)
{
    return QString::fromUtf8(BenchAccounts::answer(BenchAccounts::liveAccount(locations, ThermostatsPerLocation, drift),
                                                   signIn ? QStringLiteral("bench-token") : QString()));
}

double parseMs(const QString &body)
{
    AnswerWorker::waitForIdle(); // a list freed over there would slow this one down
    ThreadClock t;
    t.start();
    const auto v = Convert::parseAnswer(body);
    benchmark::DoNotOptimize(v);
    return t.nsecsElapsed() / 1e6;
}

// Handles what the step posted (deferred deletes, queued calls, the frame).
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The same, and the frame the step asked for: a window asks for it on a short
// timer, which a quick step would otherwise leave out. Waiting costs this
// thread no CPU time; a step that changed nothing draws none.
void settleFrame(QQuickWindow *window)
{
    QEventLoop loop;
    bool swapped = false;
    const auto c = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    settle();
    if (!swapped) {
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QObject::disconnect(c);
    settle();
}

struct Screen
{
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    QObject *stack = nullptr;

    Screen(const char *family, QSize size)
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.setInitialProperties({{"width", size.width()}, {"height", size.height()}});
        engine.loadData(R"(
import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Norlet.Controls
Window {
    visible: true
    property alias stack: stack
    function show(url) { stack.push(url, {}, StackView.Immediate) }
    function prepare(url) { stack.prepare(url) }
    function isPrepared(url) { return stack.isPrepared(url) }
    function showPrepared(url) { stack.pushPrepared(url, StackView.Immediate) }
    function clear() { stack.clear(StackView.Immediate) }
    FamilyNavigator { id: stack }
})");
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (window)
            stack = window->property("stack").value<QObject *>();
        url = QStringLiteral("qrc:/Norlet/%1/LocationsView.qml").arg(QLatin1String(family));
    }
    void show()
    {
        QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, url));
    }
    // Makes the screen ahead, as sign-in does while its call is out, and
    // waits for it to be complete.
    void prepare()
    {
        QMetaObject::invokeMethod(window, "prepare", Q_ARG(QVariant, url));
        for (;;) {
            QVariant ready;
            QMetaObject::invokeMethod(window, "isPrepared", Q_RETURN_ARG(QVariant, ready), Q_ARG(QVariant, url));
            if (ready.toBool())
                return;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
    void showPrepared() { QMetaObject::invokeMethod(window, "showPrepared", Q_ARG(QVariant, url)); }
    void clear() { QMetaObject::invokeMethod(window, "clear"); }
    QString url;
};

// The time the scene graph spends drawing frames on this thread (the software
// renderer draws on the main thread; a threaded render loop would not).
struct RenderClock
{
    ThreadClock clock;
    qint64 started = 0;
    qint64 spent = 0;
    QMetaObject::Connection before, after;

    explicit RenderClock(QQuickWindow *window)
    {
        clock.start();
        before = QObject::connect(window, &QQuickWindow::beforeRendering, window,
                                  [this] { started = clock.nsecsElapsed(); }, Qt::DirectConnection);
        after = QObject::connect(window, &QQuickWindow::afterRendering, window,
                                 [this] { spent += clock.nsecsElapsed() - started; }, Qt::DirectConnection);
    }
    ~RenderClock()
    {
        QObject::disconnect(before);
        QObject::disconnect(after);
    }
};

// The time the screens' own listeners of the controller's events take: one
// listener connected before theirs starts the clock, one after stops it.
struct ListenerClock
{
    ThreadClock clock;
    qint64 started = 0;
    qint64 spent = 0;
    QMetaObject::Connection before, after;

    ListenerClock() { clock.start(); }
    ~ListenerClock()
    {
        QObject::disconnect(before);
        QObject::disconnect(after);
    }
    void connectBefore()
    {
        before = QObject::connect(Locations::events(), &EventChannel::fired,
                                  [this] { started = clock.nsecsElapsed(); });
    }
    void connectAfter()
    {
        after = QObject::connect(Locations::events(), &EventChannel::fired,
                                 [this] { spent += clock.nsecsElapsed() - started; });
    }
};

struct Split
{
    double total = 0;
    double parse = 0;
    double screens = 0;
    double render = 0; // part of screens
    int n = 0;
    void add(double t, double p, double s)
    {
        total += t;
        parse += p;
        screens += s;
        ++n;
    }
    void report(benchmark::State &state) const
    {
        const double k = std::max(1, n);
        state.counters["parse_ms"] = parse / k;
        state.counters["screens_ms"] = screens / k;
        state.counters["render_ms"] = render / k;
        state.counters["store_ms"] = std::max(0.0, total - parse - screens) / k;
    }
};

// The answer is stored, then the locations screen is shown over it. Made
// ahead, the screen is made while the call is out (ahead_ms, not in the
// figures: the main thread is otherwise idle then) and only shown here.
void signIn(benchmark::State &state, const char *family, QSize size, bool ahead = false)
{
    const int locations = int(state.range(0));
    const QString body = answer(locations, 0, true);
    Screen screen(family, size);
    if (!screen.stack) {
        state.SkipWithError("window not loaded");
        return;
    }
    Split split;
    double posted = 0;
    double aheadMs = 0;
    RenderClock render(screen.window);
    for (auto _ : state) {
        state.PauseTiming();
        screen.clear();
        Locations::resetForTest();
        Login::resetForTest();
        settle();
        AnswerWorker::waitForIdle();
        if (ahead) {
            ThreadClock a;
            a.start();
            screen.prepare();
            aheadMs += a.nsecsElapsed() / 1e6;
        }
        render.spent = 0;
        state.ResumeTiming();

        ThreadClock t;
        t.start();
        Login::injectAnswerForTest(QStringLiteral("login"), body);
        const qint64 stored = t.nsecsElapsed();
        if (ahead)
            screen.showPrepared();
        else
            screen.show();
        const qint64 shown = t.nsecsElapsed();
        settleFrame(screen.window);
        const qint64 total = t.nsecsElapsed();
        posted += (total - shown) / 1e6;

        state.PauseTiming();
        split.add(total / 1e6, parseMs(body), (total - stored) / 1e6);
        split.render += render.spent / 1e6;
        state.ResumeTiming();
    }
    split.report(state);
    state.counters["posted_ms"] = posted / std::max<double>(1, double(state.iterations()));
    if (ahead)
        state.counters["ahead_ms"] = aheadMs / std::max<double>(1, double(state.iterations()));
    screen.clear();
    settle();
}

// A new answer lands on the screen on show.
void refresh(benchmark::State &state, const char *family, QSize size)
{
    const int locations = int(state.range(0));
    const QString first = answer(locations, 0, false);
    const QString second = answer(locations, 1, false);
    Locations::resetForTest();
    Login::resetForTest();
    Login::injectAnswerForTest(QStringLiteral("login"), answer(locations, 0, true));
    ListenerClock listeners;
    listeners.connectBefore();
    Screen screen(family, size);
    if (!screen.stack) {
        state.SkipWithError("window not loaded");
        return;
    }
    screen.show();
    settle();
    listeners.connectAfter();
    Split split;
    RenderClock render(screen.window);
    bool flip = false;
    for (auto _ : state) {
        const QString &body = flip ? first : second;
        flip = !flip;
        listeners.spent = 0;
        render.spent = 0;
        ThreadClock t;
        t.start();
        Locations::injectAnswerForTest(QStringLiteral("refresh"), body);
        const qint64 answered = t.nsecsElapsed();
        settleFrame(screen.window);
        const qint64 total = t.nsecsElapsed();

        state.PauseTiming();
        split.add(total / 1e6, parseMs(body), (listeners.spent + total - answered) / 1e6);
        split.render += render.spent / 1e6;
        state.ResumeTiming();
    }
    split.report(state);
    screen.clear();
    settle();
}

void BM_Parse(benchmark::State &state)
{
    const QString body = answer(int(state.range(0)), 0, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(Convert::parseAnswer(body));
    state.counters["bytes"] = double(body.toUtf8().size());
}

void BM_PhoneSignIn(benchmark::State &state) { signIn(state, "Phone", {320, 480}); }
void BM_TabletSignIn(benchmark::State &state) { signIn(state, "Tablet", {1024, 768}); }
void BM_PhoneSignInMadeAhead(benchmark::State &state) { signIn(state, "Phone", {320, 480}, true); }
void BM_TabletSignInMadeAhead(benchmark::State &state) { signIn(state, "Tablet", {1024, 768}, true); }
void BM_PhoneRefresh(benchmark::State &state) { refresh(state, "Phone", {320, 480}); }
void BM_TabletRefresh(benchmark::State &state) { refresh(state, "Tablet", {1024, 768}); }

double minOf(const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); }
double maxOf(const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); }

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(10)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minOf)->ComputeStatistics("max", maxOf);
}

// `--isolated`: every case runs in a process of its own, so it starts from the
// heap a freshly signed-in app has, not from the one a larger case left behind.
int runIsolated(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList passed;
    QString filter;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--isolated"))
            continue;
        if (a.startsWith(QLatin1String("--benchmark_filter=")))
            filter = a;
        else
            passed << a;
    }
    const QString self = QCoreApplication::applicationFilePath();
    QProcess list;
    list.start(self, QStringList{QStringLiteral("--benchmark_list_tests")} << (filter.isEmpty() ? QStringList{} : QStringList{filter}));
    list.waitForFinished(60000);
    int failed = 0;
    for (const QByteArray &line : list.readAllStandardOutput().split('\n')) {
        const QString name = QString::fromUtf8(line.trimmed());
        if (name.isEmpty())
            continue;
        QProcess one;
        one.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        one.start(self, QStringList(passed) << QStringLiteral("--benchmark_filter=^%1$").arg(name));
        if (!one.waitForFinished(-1) || one.exitCode() != 0)
            ++failed;
    }
    return failed ? 1 : 0;
}

} // namespace

BENCHMARK(BM_Parse)->Apply(sizes);
BENCHMARK(BM_PhoneSignIn)->Apply(sizes);
BENCHMARK(BM_PhoneSignInMadeAhead)->Apply(sizes);
BENCHMARK(BM_PhoneRefresh)->Apply(sizes);
BENCHMARK(BM_TabletSignIn)->Apply(sizes);
BENCHMARK(BM_TabletSignInMadeAhead)->Apply(sizes);
BENCHMARK(BM_TabletRefresh)->Apply(sizes);

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--isolated") == 0)
            return runIsolated(argc, argv);
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
