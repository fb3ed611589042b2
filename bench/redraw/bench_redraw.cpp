// A refresh of an account of 50 locations with 20 thermostats each lands on
// the locations screen: how long the main thread spends from the answer to a
// redrawn screen, and how many pages and rows are made or told of a change.
//
// Run: bench_redraw (set QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
// for the QML cases on a machine without a display).

#include "BenchAccounts.h"
#include "controllers/Locations.h"
#include "utils/Clock.h"
#include "utils/EventChannel.h"
#include "views/logic/locations/LocationsViewLogic.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QEventLoop>
#include <QTimer>

#include <ctime>

#include <memory>

Q_IMPORT_QML_PLUGIN(Norlet_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_PhonePlugin)
Q_IMPORT_QML_PLUGIN(Norlet_TabletPlugin)

namespace {

constexpr int LocationCount = 50;
constexpr int ThermostatCount = 20;

// `drift` moves every indoor temperature, as a refresh of a live account does.
QString answer(int drift)
{
    return QString::fromUtf8(BenchAccounts::answer(BenchAccounts::liveAccount(LocationCount, ThermostatCount, drift)));
}

void report(benchmark::State &state, const LocationsViewLogic &logic, int pagesBuilt0, int pagesUpdated0,
            int rowsBuilt0, int rowsUpdated0)
{
    const double n = double(state.iterations());
    state.counters["pages_built"] = (logic.pages()->pagesBuilt() - pagesBuilt0) / n;
    state.counters["pages_updated"] = (logic.pages()->pagesUpdated() - pagesUpdated0) / n;
    state.counters["rows_built"] = (logic.equipment()->rowsBuilt() - rowsBuilt0) / n;
    state.counters["rows_updated"] = (logic.equipment()->rowsUpdated() - rowsUpdated0) / n;
}

// The whole answer: parsing, storing (two deep copies) and the screen's
// redraw; without a screen, the controller's share alone.
void refreshAnswer(benchmark::State &state, bool sameAccount, bool withScreen)
{
    Locations::resetForTest();
    ManualClock clock;
    const QString first = answer(0);
    const QString second = answer(sameAccount ? 0 : 1);
    Locations::injectAnswerForTest("refresh", first);
    std::unique_ptr<LocationsViewLogic> logic;
    if (withScreen) {
        logic = std::make_unique<LocationsViewLogic>(false, nullptr);
        logic->setRefreshStarterForTest([] {});
        logic->setScreenActive(true);
    }
    LocationsViewLogic idle(false, nullptr); // not on display: counts nothing
    const LocationsViewLogic &counted = logic ? *logic : idle;

    const int pb = counted.pages()->pagesBuilt(), pu = counted.pages()->pagesUpdated();
    const int rb = counted.equipment()->rowsBuilt(), ru = counted.equipment()->rowsUpdated();
    bool flip = false;
    for (auto _ : state) {
        Locations::injectAnswerForTest("refresh", flip ? first : second);
        flip = !flip;
    }
    report(state, counted, pb, pu, rb, ru);
}

void BM_RefreshAnswer_NoScreen(benchmark::State &state) { refreshAnswer(state, true, false); }
void BM_RefreshAnswer_SameAccount(benchmark::State &state) { refreshAnswer(state, true, true); }
void BM_RefreshAnswer_DriftingTemperatures(benchmark::State &state) { refreshAnswer(state, false, true); }

// The same through the real phone or tablet view: the bindings and the
// delegates of the pages and rows update on the main thread inside the call.
void viewRefresh(benchmark::State &state, const char *family, QSize size, bool sameAccount)
{
    Locations::resetForTest();
    const QString first = answer(0);
    const QString second = answer(sameAccount ? 0 : 1);
    Locations::injectAnswerForTest("refresh", first);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.setInitialProperties({{"width", size.width()}, {"height", size.height()}, {"family", QString::fromLatin1(family)}});
    engine.loadData(R"(
import QtQuick
import QtQuick.Window
import QtQuick.Controls
Window {
    property string family
    visible: true
    StackView { anchors.fill: parent; initialItem: "qrc:/Norlet/" + family + "/LocationsView.qml" }
})");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window) {
        state.SkipWithError("view not loaded");
        return;
    }
    LocationsViewLogic *logic = nullptr;
    for (int i = 0; i < 200 && !logic; ++i) {
        QCoreApplication::processEvents();
        for (auto *l : window->findChildren<LocationsViewLogic *>())
            logic = l;
        if (!logic) {
            const auto items = window->contentItem()->findChildren<QQuickItem *>();
            for (QQuickItem *item : items)
                if (item->objectName() == QLatin1String("LocationsView"))
                    logic = qobject_cast<LocationsViewLogic *>(item->property("logic").value<QObject *>());
        }
    }
    if (!logic) {
        state.SkipWithError("no screen logic");
        return;
    }
    logic->setRefreshStarterForTest([] {});
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();

    const int pb = logic->pages()->pagesBuilt(), pu = logic->pages()->pagesUpdated();
    const int rb = logic->equipment()->rowsBuilt(), ru = logic->equipment()->rowsUpdated();
    bool flip = false;
    for (auto _ : state) {
        Locations::injectAnswerForTest("refresh", flip ? first : second);
        flip = !flip;
    }
    report(state, *logic, pb, pu, rb, ru);
}

// Between refreshes nothing should move: frames drawn and CPU used while the
// phone screen sits idle for one second of real time.
void BM_PhoneView_Idle(benchmark::State &state)
{
    Locations::resetForTest();
    Locations::injectAnswerForTest("refresh", answer(0));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.loadData(R"(
import QtQuick
import QtQuick.Window
import QtQuick.Controls
Window {
    width: 320; height: 480; visible: true
    StackView { anchors.fill: parent; initialItem: "qrc:/Norlet/Phone/LocationsView.qml" }
})");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window) {
        state.SkipWithError("view not loaded");
        return;
    }
    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] { ++frames; });
    {
        QEventLoop settle; // the push transition ends
        QTimer::singleShot(1500, &settle, &QEventLoop::quit);
        settle.exec();
    }
    for (auto _ : state) {
        frames = 0;
        const std::clock_t cpu0 = std::clock();
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        state.counters["frames_per_s"] = frames;
        state.counters["cpu_ms_per_s"] = double(std::clock() - cpu0) * 1000.0 / CLOCKS_PER_SEC;
    }
}

void BM_PhoneView_SameAccount(benchmark::State &state) { viewRefresh(state, "Phone", {320, 480}, true); }
void BM_PhoneView_DriftingTemperatures(benchmark::State &state) { viewRefresh(state, "Phone", {320, 480}, false); }
void BM_TabletView_SameAccount(benchmark::State &state) { viewRefresh(state, "Tablet", {1024, 768}, true); }
void BM_TabletView_DriftingTemperatures(benchmark::State &state) { viewRefresh(state, "Tablet", {1024, 768}, false); }

} // namespace

BENCHMARK(BM_RefreshAnswer_NoScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshAnswer_SameAccount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshAnswer_DriftingTemperatures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhoneView_Idle)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PhoneView_SameAccount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhoneView_DriftingTemperatures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabletView_SameAccount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabletView_DriftingTemperatures)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
