#include <algorithm>
#include <ctime>
#include <functional>

#include "BenchGame.h"
#include "Tool.h"
#include "analytics/providers/TarvoAnalyticsOvrix.h"
#include "analytics/telemetry/AnalyticsFPSHeatmapRunner.h"
#include "regional/identity/IAPCNManager.h"

namespace {

constexpr int kFrames = 21;
constexpr int kReportsPerFrame = 20;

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
void ReportUpgrade(TarvoAnalyticsOvrix& telemetry, int index) {
    telemetry.ReportBoughtAttribute("reef", "Bite", index, 120, "False");
    IAPCNManager::Instance().sendGameInfoLog("91", "role-income-update", ValueMap{{"num", -120}, {"left", index}});
}

}  // namespace

/// The main thread's time in a frame of 20 upgrades, and in the frame after it, which sends and reads their posts, less
/// that of a quiet frame.
BENCH("analytics") {
    tool::StartRun();
    const Ref<TarvoAnalyticsOvrix> telemetry = TarvoAnalyticsOvrix::OvrixAnalytics();
    if (!telemetry) throw StateError("The telemetry provider is missing");
    std::vector<double> quiet, busy;
    for (int frame = 0; frame < kFrames; ++frame) {
        quiet.push_back(CpuMilliseconds([] { tool::RunFrames(2); }));
        busy.push_back(CpuMilliseconds([&] {
            for (int report = 0; report < kReportsPerFrame; ++report) ReportUpgrade(*telemetry, report);
            tool::RunFrames(2);
        }));
    }
    bench.Report("20_upgrades_added_to_their_frames_median", Median(busy) - Median(quiet), "ms");
    bench.Report("20_upgrades_added_to_their_frames_max", *std::ranges::max_element(busy) - Median(quiet), "ms");
    const auto monitor = GameObject::Create("frame rates")->AddComponent<AnalyticsFPSHeatmapRunner>();
    tool::RunFrames(150);  // past its warm-up
    bench.Report("frame_rate_sample_allocations", tool::AllocationsIn([&] { monitor->TakeSample(); }), "");
    bench.Report("one_upgrade_report", tool::SecondsPerCall([&] { ReportUpgrade(*telemetry, 1); }, 20, 5) * 1e3, "ms");
}
