#include <algorithm>
#include <ctime>
#include <functional>

#include "BenchGame.h"
#include "Tool.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/telemetry/AnalyticsFPSHeatmapRunner.h"
#include "sharks/SharkType.h"
#include "standins/servers/Servers.h"

namespace {

constexpr int kFrames = 21;
constexpr int kReportsPerFrame = 20;
constexpr int kMostFramesToDeliver = 2000;  // the operator's log service takes one entry a frame

double CpuMilliseconds(const std::function<void()>& work) {
    timespec before{}, after{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
    return static_cast<double>(after.tv_sec - before.tv_sec) * 1e3 +
           static_cast<double>(after.tv_nsec - before.tv_nsec) / 1e6;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// An upgrade as the game reports it: the coins spent go to the regional analytics service, signed, and the
/// operator's log gets its entry.
void ReportUpgrade(int level) { TarvoAnalytics::ReportBoughtAttribute(SharkType::reef, "Bite", level, 120); }

int CountSinks() {
    int count = 0;
    for (const standins::Servers::KeptEvent& kept : standins::Servers::UserEvents()) {
        count += kept.accepted && kept.document["event_code"] == "economies_currencies_sink";
    }
    return count;
}

int CountLogEntries() {
    int count = 0;
    for (const Value& entry : standins::Servers::OperatorLog()) {
        count += entry["method"] == "sendGameInfoLog" && entry["arguments"][1] == "role-income-update";
    }
    return count;
}

/// That each report reached both services, so that the figures measured the whole of it.
void RequireDelivered(int sinks, int logEntries) {
    int frames = 0;
    for (int missing = logEntries - CountLogEntries(); missing > 0; missing = logEntries - CountLogEntries()) {
        if ((frames += missing) > kMostFramesToDeliver)
            throw StateError("The operator's log did not get every upgrade");
        tool::RunFrames(missing);
    }
    if (CountSinks() < sinks) throw StateError("The analytics service did not get every upgrade");
}

}  // namespace

/// The main thread's time in a frame of 20 upgrades, and in the frame after it, which sends and reads their posts, less
/// that of a quiet frame.
BENCH("analytics") {
    tool::StartRun();
    const int sinksBefore = CountSinks();
    const int logEntriesBefore = CountLogEntries();
    std::vector<double> quiet, busy;
    for (int frame = 0; frame < kFrames; ++frame) {
        quiet.push_back(CpuMilliseconds([] { tool::RunFrames(2); }));
        busy.push_back(CpuMilliseconds([&] {
            for (int report = 0; report < kReportsPerFrame; ++report) ReportUpgrade(report);
            tool::RunFrames(2);
        }));
    }
    RequireDelivered(sinksBefore + kFrames * kReportsPerFrame, logEntriesBefore + kFrames * kReportsPerFrame);
    bench.Report("20_upgrades_added_to_their_frames_median", Median(busy) - Median(quiet), "ms");
    bench.Report("20_upgrades_added_to_their_frames_max", *std::ranges::max_element(busy) - Median(quiet), "ms");
    const auto monitor = GameObject::Create("frame rates")->AddComponent<AnalyticsFPSHeatmapRunner>();
    tool::RunFrames(150);  // past its warm-up
    bench.Report("frame_rate_sample_allocations", tool::AllocationsIn([&] { monitor->TakeSample(); }), "");
    bench.Report("one_upgrade_report", tool::SecondsPerCall([&] { ReportUpgrade(1); }, 20, 5) * 1e3, "ms");
}
