/*
 * Measures the frame rate in two separate ways. The component waits out a warm-up while disabled,
 * then folds one rate per frame into a minimum, a maximum and an average. The heatmap runs a
 * sampling routine on a host component and stores a rate with a position when the rate is low
 * enough. It gets both from functions passed in, so it does not depend on the component. Starting
 * and stopping it change a run token, by which a routine left from an earlier run learns that it
 * must end.
 */
#include "analytics/telemetry/AnalyticsFPSHeatmapRunner.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Register.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(AnalyticsFPSHeatmapRunner) {}

namespace {

constexpr float kWarmUpSeconds = 2;
constexpr float kRateOfAnEmptyFrame = 30;

}  // namespace

float AnalyticsFPSHeatmapRunner::GetAverage() const {
    return m_rollingAverage.NumSamples() == 0 ? -1 : static_cast<float>(m_rollingAverage.GetAverage());
}

// A frame time of 0.02 gives 50. A zero or negative one gives the fixed rate, since the division
// would be infinite or negative.
float AnalyticsFPSHeatmapRunner::GetFps() {
    const float delta = Time::Delta();
    return delta <= 0 ? kRateOfAnEmptyFrame : 1 / delta;
}

Vector2 AnalyticsFPSHeatmapRunner::GetPlayerPosition() {
    const Vector3 position = GameLogic::player()->position();
    return {position.x, position.y};
}

void AnalyticsFPSHeatmapRunner::Stop() {
    // Ending the routines keeps a pending warm-up from reaching its last line and enabling the
    // component again.
    StopAllRoutines();
    SetEnabled(false);
}

void AnalyticsFPSHeatmapRunner::Start() { StartRoutine(WarmUp()); }

// The routine runs on while the component is off, which keeps `Update` from sampling until it is done.
Routine AnalyticsFPSHeatmapRunner::WarmUp() {
    SetEnabled(false);
    co_await Seconds(kWarmUpSeconds);
    // Opposite extremes let the first sample replace both. Starting from the header's -1, no rate
    // would ever be low enough to become `Min`.
    Min = std::numeric_limits<float>::max();
    Max = 0;
    TakeSample();
    SetEnabled(true);
}

void AnalyticsFPSHeatmapRunner::Update() { TakeSample(); }

void AnalyticsFPSHeatmapRunner::TakeSample() {
    const float fps = GetFps();
    if (fps < Min) Min = fps;
    // Not an `else`: the first sample has to set both bounds.
    if (fps > Max) Max = fps;
    m_rollingAverage.AddSample(fps);
}

Heatmap::Heatmap(Handle<Component> host, int32_t maxDataPoints, float dataTriggerThreshold, float tickIntervalSeconds,
                 float saveCooldownSeconds, std::function<float()> getFpsFunc, std::function<Vector2()> getPositionFunc)
    : m_data(std::make_unique<Point[]>(static_cast<size_t>(std::max(maxDataPoints, 0)))),
      m_saveCooldownSeconds(saveCooldownSeconds),
      m_tickIntervalSeconds(tickIntervalSeconds),
      m_dataTriggerThreshold(dataTriggerThreshold),
      m_getFpsFunc(std::move(getFpsFunc)),
      m_getPositionFunc(std::move(getPositionFunc)),
      m_host(std::move(host)),
      m_maxDataPoints(std::max(maxDataPoints, 0)) {}

void Heatmap::StartHeatmap() {
    if (m_isRunning) return;
    m_isRunning = true;
    // Must come before the routine starts, as `Sample` copies the token. An older routine still
    // waiting holds the former one and leaves at its next check.
    m_currentRunLoop.ChangeState();
    m_host->StartRoutine(Sample());
}

Routine Heatmap::Sample() {
    const Tarvo::TinyState token = m_currentRunLoop;
    const Wait tick = Seconds(m_tickIntervalSeconds);
    const Wait coolDown = Seconds(m_saveCooldownSeconds);
    // A sampler with no room records nothing.
    while (m_numDataPoints < m_maxDataPoints) {
        // The cooldown also precedes the first point. With a cooldown of 5 and a tick of 1, points
        // are at least 6 seconds apart.
        co_await coolDown;
        if (!m_currentRunLoop.IsInState(token)) co_return;
        co_await tick;
        float fps = m_getFpsFunc();
        // With a threshold of 20, a rate of 45 keeps it waiting and 20 is recorded. A stop ends
        // the wait too, and the token check below then drops that rate.
        while (fps > m_dataTriggerThreshold && m_isRunning) {
            co_await tick;
            fps = m_getFpsFunc();
        }
        if (!m_currentRunLoop.IsInState(token)) co_return;
        const Vector2 position = m_getPositionFunc();
        m_data[static_cast<size_t>(m_numDataPoints)] = {static_cast<uint8_t>(static_cast<int32_t>(fps)),
                                                        static_cast<int16_t>(static_cast<int32_t>(position.x)),
                                                        static_cast<int16_t>(static_cast<int32_t>(position.y))};
        ++m_numDataPoints;
    }
}

std::optional<std::string> Heatmap::StopAndGetHeatmap() {
    if (!m_isRunning) return std::nullopt;
    m_isRunning = false;
    m_currentRunLoop.ChangeState();
    if (m_numDataPoints <= 0) return std::nullopt;
    const std::vector<Point> points(m_data.get(), m_data.get() + m_numDataPoints);
    // The points are copied by now, so the next run can fill the array from its start.
    m_numDataPoints = 0;
    try {
        std::string text;
        // Only a reservation; longer groups make the string grow. Two points read like
        // "27,120,-45|18,130,-50".
        text.reserve(points.size() * 11);
        for (const Point& point : points) {
            if (!text.empty()) text += '|';
            fmt::format_to(std::back_inserter(text), "{},{},{}", point.DataPoint, point.PosX, point.PosY);
        }
        return text;
    } catch (const std::exception& error) {
        Log::Error(std::string("LogFpsData(..) failed to parse data. ") + error.what());
        return std::nullopt;
    }
}
