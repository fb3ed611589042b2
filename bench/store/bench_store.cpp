// Storing a refresh answer (parse, working list, baseline, selection, events)
// beside the bare JSON parse of the same text, for small to large accounts.

#include "controllers/Locations.h"
#include "utils/EventChannel.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

constexpr int ThermostatsPerLocation = 5;

QJsonObject thermostat(int id)
{
    const int heat = 64 + id % 8;
    QJsonArray alerts;
    for (int a = 0; a < id % 3; ++a)
        alerts.append(QJsonObject{{"id", id * 10 + a},
                                  {"message", QStringLiteral("Filter change due on unit %1").arg(id)},
                                  {"date", "2026-12-30 14:05"}});
    return QJsonObject{
        {"id", id},
        {"name", QStringLiteral("Thermostat %1 upstairs hall").arg(id)},
        {"icon", QStringList{"alder", "birch", "cedar", "dunes", "heron"}.at(id % 5)},
        {"state", id % 5 - 1},
        {"temp", heat + 1.5},
        {"heat", heat},
        {"cool", heat + 6},
        {"heatMin", 45},
        {"heatMax", 90},
        {"coolMin", 50},
        {"coolMax", 95},
        {"tempDelta", 1},
        {"tempDiff", 2},
        {"mode", id % 4},
        {"modeavail", id % 4},
        {"kind", id % 7 == 0 ? 1 : 0},
        {"away", id % 2},
        {"holiday", 0},
        {"isHoliday", 0},
        {"schedule", 1},
        {"schedulePart", id % 4},
        {"forceUnocc", 0},
        {"overrState", 0},
        {"overrTimer", 0},
        {"fan", id % 2},
        {"aux", 0},
        {"auxavail", id % 3 == 0},
        {"simpleMode", 0},
        {"fwVer", "v3.10.2"},
        {"alerts", alerts},
        {"energy", QJsonObject{{"todayc", 1.5}, {"todayh", 3.25}, {"weekc", 10.5},
                               {"weekh", 22.75}, {"lweekc", 9}, {"lweekh", 25.5}}},
    };
}

QJsonObject location(int index, int firstId, int count)
{
    QJsonArray cast;
    const char *days[] = {"Today", "Sat", "Sun", "Mon", "Tue"};
    for (int d = 0; d < 5; ++d)
        cast.append(QJsonObject{{"icon", "partlycloudy"}, {"name", days[d]}, {"hi", 40 + d}, {"lo", 28 + d}});
    QJsonArray equipment;
    for (int i = 0; i < count; ++i)
        equipment.append(thermostat(firstId + i));
    return QJsonObject{
        {"name", QStringLiteral("Location %1, 12 Birch Lane").arg(index)},
        {"owner", "demo.owner@norlet.example"},
        {"local", index % 4 != 3},
        {"weather", QJsonObject{{"icon", "cloudy"}, {"now", "Cloudy"}, {"out", 38}, {"hi", 41}, {"lo", 30},
                                {"hum", 72}, {"cast", cast}}},
        {"equipment", equipment},
    };
}

QByteArray refreshAnswer(int thermostats)
{
    QJsonArray stats;
    for (int first = 0, n = 0; first < thermostats; first += ThermostatsPerLocation, ++n)
        stats.append(location(n, 1000 + first, std::min(ThermostatsPerLocation, thermostats - first)));
    return QJsonDocument(QJsonObject{{"result", QJsonObject{{"stats", stats}}}}).toJson(QJsonDocument::Compact);
}

void BM_Parse(benchmark::State &state)
{
    const QByteArray body = refreshAnswer(int(state.range(0)));
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(body);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}

// The answer arrives as text (as the holder hands it over); storing it parses,
// checks, makes the working list and the baseline, keeps the selection in
// range and fires the events to one listener.
void BM_Store(benchmark::State &state)
{
    const QByteArray raw = refreshAnswer(int(state.range(0)));
    const QString body = QString::fromUtf8(raw);
    Locations::resetForTest();
    int heard = 0;
    QObject::connect(Locations::events(), &EventChannel::fired, [&heard](const QString &, QObject *) { ++heard; });
    Locations::setLocationSelectedIndex(1);
    Locations::setEquipmentSelectedIndex(2);
    for (auto _ : state) {
        Locations::injectAnswerForTest(QStringLiteral("refresh"), body);
        benchmark::DoNotOptimize(heard);
    }
    if (Locations::equipmentCount() != state.range(0))
        state.SkipWithError("the answer was not stored");
    state.SetBytesProcessed(state.iterations() * raw.size());
    state.counters["answer_bytes"] = double(raw.size());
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

BENCHMARK(BM_Parse)->Arg(10)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Store)->Arg(10)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreAndEdit)->Arg(10)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditOnly)->Arg(10)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Prints store/parse per account size after the usual table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // With repetitions, the mean stands for the size; otherwise the one run.
        for (const Run &run : runs) {
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean")
                m_means[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration)
                m_times[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto &[name, time] : m_means)
            m_times[name] = time;
        for (int n : {10, 100, 2000}) {
            const auto parse = m_times.find("BM_Parse/" + std::to_string(n));
            const auto store = m_times.find("BM_Store/" + std::to_string(n));
            if (parse == m_times.end() || store == m_times.end() || parse->second <= 0)
                continue;
            std::printf("store/parse ratio, %4d thermostats: %.2f (store %.3f us per thermostat)\n", n,
                        store->second / parse->second, store->second / n);
        }
    }

private:
    std::map<std::string, double> m_times;
    std::map<std::string, double> m_means;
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
