// Storing a refresh answer: the main thread's share (the answer arrives parsed
// from the worker) beside the parse of the same bytes, with Qt's parser and
// with simdjson's as the floor, for small to large accounts.

#include "BenchAccounts.h"
#include "controllers/Locations.h"
#include "services/AnswerWorker.h"
#include "utils/EventChannel.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <utility>

#ifdef NORLET_BENCH_SIMDJSON
#include <simdjson.h>
#endif

namespace {

constexpr int ThermostatsPerLocation = 5;

QByteArray refreshAnswer(int thermostats)
{
    return BenchAccounts::answer(BenchAccounts::storeAccount(thermostats, ThermostatsPerLocation));
}

// The worker's share: the parse of the answer's bytes (the tree's free is
// not counted here; see BM_Free).
void BM_Parse(benchmark::State &state)
{
    const QByteArray body = refreshAnswer(int(state.range(0)));
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(body);
        benchmark::DoNotOptimize(doc);
        state.PauseTiming();
        doc = QJsonDocument();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * body.size());
    state.counters["answer_bytes"] = double(body.size());
}

// Letting go of a parsed answer: what the worker does with the list a
// refresh replaced.
void BM_Free(benchmark::State &state)
{
    const QByteArray body = refreshAnswer(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        QJsonValue decoded = AnswerWorker::decode(body);
        state.ResumeTiming();
        decoded = QJsonValue();
        benchmark::DoNotOptimize(decoded);
    }
}

#ifdef NORLET_BENCH_SIMDJSON
// A reference for the floor of parsing: simdjson's DOM parser, reused as a
// long-lived parser would be.
void BM_ParseSimdjson(benchmark::State &state)
{
    const QByteArray body = refreshAnswer(int(state.range(0)));
    const simdjson::padded_string padded(body.constData(), size_t(body.size()));
    simdjson::dom::parser parser;
    for (auto _ : state) {
        auto doc = parser.parse(padded);
        if (doc.error()) {
            state.SkipWithError("simdjson could not parse the answer");
            break;
        }
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}
#endif

// Runs `storeOne` once per iteration with a selection and one listener in
// place, and checks the account arrived.
template <typename StoreOne>
void storeLoop(benchmark::State &state, StoreOne storeOne)
{
    Locations::resetForTest();
    int heard = 0;
    QObject::connect(Locations::events(), &EventChannel::fired, [&heard](const QString &, QObject *) { ++heard; });
    Locations::setLocationSelectedIndex(1);
    Locations::setEquipmentSelectedIndex(2);
    for (auto _ : state) {
        storeOne();
        benchmark::DoNotOptimize(heard);
    }
    AnswerWorker::waitForIdle();
    if (Locations::equipmentCount() != state.range(0))
        state.SkipWithError("the answer was not stored");
}

// The main thread's share of a refresh: the answer arrives parsed from the
// worker; the checks, the swap of the working list and the baseline, the
// selection's range rule, the events to one listener and handing the old
// lists back to the worker. A fresh tree every time, as on the wire.
void BM_StoreMainThread(benchmark::State &state)
{
    const QByteArray raw = refreshAnswer(int(state.range(0)));
    QJsonValue decoded;
    storeLoop(state, [&] {
        state.PauseTiming();
        decoded = AnswerWorker::decode(raw);
        state.ResumeTiming();
        Locations::injectDecodedAnswerForTest(QStringLiteral("refresh"), decoded);
        // The holder keeps the answer until the next one, then hands it back.
        AnswerWorker::discard(std::exchange(decoded, QJsonValue()));
    });
}

// Everything on the calling thread, as before the worker took the parse:
// the answer's text parsed, then stored.
void BM_StoreSynchronous(benchmark::State &state)
{
    const QByteArray raw = refreshAnswer(int(state.range(0)));
    const QString body = QString::fromUtf8(raw);
    storeLoop(state, [&] { Locations::injectAnswerForTest(QStringLiteral("refresh"), body); });
    state.SetBytesProcessed(state.iterations() * raw.size());
}

// Storing, then one edit of the selected thermostat: the edit detaches only
// its path, so it stays small however large the account.
void BM_StoreAndEdit(benchmark::State &state)
{
    const QByteArray raw = refreshAnswer(int(state.range(0)));
    const QString body = QString::fromUtf8(raw);
    Locations::resetForTest();
    for (auto _ : state) {
        Locations::injectAnswerForTest(QStringLiteral("refresh"), body);
        Locations::setMode(QStringLiteral("Heat"));
        Locations::setSetpoint(+1);
    }
    state.SetBytesProcessed(state.iterations() * raw.size());
}

void BM_EditOnly(benchmark::State &state)
{
    const QString body = QString::fromUtf8(refreshAnswer(int(state.range(0))));
    Locations::resetForTest();
    Locations::injectAnswerForTest(QStringLiteral("refresh"), body);
    Locations::setMode(QStringLiteral("Heat"));
    int step = 1;
    for (auto _ : state) {
        Locations::setSetpoint(step);
        step = -step;
    }
}

#define SIZES Arg(10)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_Parse)->SIZES;
#ifdef NORLET_BENCH_SIMDJSON
BENCHMARK(BM_ParseSimdjson)->SIZES;
#endif
// A fresh tree per iteration is parsed outside the timing, so these two run a
// fixed count instead of until their timed share fills the minimum time.
BENCHMARK(BM_Free)->SIZES->Iterations(300);
BENCHMARK(BM_StoreMainThread)->SIZES->Iterations(300);
BENCHMARK(BM_StoreSynchronous)->SIZES;
BENCHMARK(BM_StoreAndEdit)->SIZES;
BENCHMARK(BM_EditOnly)->SIZES;

// Prints the main thread's share beside the parses after the usual table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // With repetitions, the median stands for the size; otherwise the one run.
        for (const Run &run : runs) {
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_medians[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration)
                m_times[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto &[name, time] : m_medians)
            m_times[name] = time;
        // Names may carry a suffix such as "/iterations:300".
        const auto get = [this](const char *bench, int n) {
            const std::string key = std::string(bench) + "/" + std::to_string(n);
            for (const auto &[name, time] : m_times)
                if (name == key || name.rfind(key + "/", 0) == 0)
                    return time;
            return 0.0;
        };
        std::printf("\nthermostats  main thread  parse(Qt)  main/parse(Qt)  parse(simdjson)  main/simdjson  "
                    "total(parse+free+main)/synchronous\n");
        for (int n : {10, 100, 2000}) {
            const double main = get("BM_StoreMainThread", n);
            const double parse = get("BM_Parse", n);
            const double simd = get("BM_ParseSimdjson", n);
            const double sync = get("BM_StoreSynchronous", n);
            const double total = parse + get("BM_Free", n) + main;
            if (main <= 0 || parse <= 0)
                continue;
            std::printf("%11d  %8.1f us  %6.0f us  %14.3f  ", n, main, parse, main / parse);
            if (simd > 0)
                std::printf("%12.1f us  %13.2f  ", simd, main / simd);
            else
                std::printf("%15s  %13s  ", "-", "-");
            std::printf("%.2f\n", sync > 0 ? total / sync : 0.0);
        }
    }

private:
    std::map<std::string, double> m_times;
    std::map<std::string, double> m_medians;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
