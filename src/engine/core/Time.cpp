/*
 * Advances the game's clocks once a frame from a tick source that is either the steady clock or a
 * virtual counter. BeginFrame sets the frame's step and moves scaled time. BeginPhysicsStep then
 * moves fixed time towards it, one step a call, so a caller repeats it, with EndPhysicsStep after
 * each step, until it returns false. The flag, ticks and offset behind Clock are atomics, while
 * the frame clocks are plain fields without a lock.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/FrameClock.h"

namespace engine {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, Clock::kTicksPerSecond>>;

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t kVirtualStartTicks = kUnixEpochTicks + 1'781'092'800 * Clock::kTicksPerSecond;  // 10 June 2026
// Lets a step run ahead of scaled time by this many seconds, so that rounding in the two sums does
// not put off a due step by a frame.
constexpr double kStepTolerance = 1e-6;
constexpr float kSmoothing = 0.2f;

std::atomic<bool> g_virtual = false;
std::atomic<int64_t> g_virtualTicks = 0;
std::atomic<int64_t> g_utcOffset = 0;

struct GameClocks {
    int frame = 0;
    int64_t frameStartTicks = 0;
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    double sceneLoadedAt = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float smoothDelta = 0;
    float fixedDelta = Time::kFixedDelta;
    float scale = 1;
    bool inPhysicsStep = false;
} g_clocks;

// Leaves out g_utcOffset, so SetUtcTicks can measure a new offset without counting the old one.
int64_t UnshiftedUtcTicks() {
    if (g_virtual) return kVirtualStartTicks + g_virtualTicks;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

}  // namespace

int64_t Clock::MonotonicTicks() {
    // The first call fixes the zero that later readings count from.
    static const auto start = std::chrono::steady_clock::now();
    if (g_virtual) return g_virtualTicks;
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now() - start).count();
}

double Clock::MonotonicSeconds() { return static_cast<double>(MonotonicTicks()) / kTicksPerSecond; }
int64_t Clock::UtcTicks() { return UnshiftedUtcTicks() + g_utcOffset; }
void Clock::UseVirtual() { g_virtual = true; }
bool Clock::IsVirtual() { return g_virtual; }
void Clock::Advance(double seconds) { g_virtualTicks += std::llround(seconds * kTicksPerSecond); }
void Clock::SetUtcTicks(int64_t ticks) { g_utcOffset = ticks - UnshiftedUtcTicks(); }

void FrameClock::BeginFrame() {
    const double period = 1.0 / Application::TargetFrameRate();
    if (g_virtual) Clock::Advance(period);
    const int64_t ticks = Clock::MonotonicTicks();
    const double elapsed = static_cast<double>(ticks - g_clocks.frameStartTicks) / Clock::kTicksPerSecond;
    // The first frame has no earlier start to measure from, so it takes one target period.
    const double step = g_clocks.frame == 0 ? period : std::max(elapsed, 0.0);
    // The cap comes before the scale: a step of 0.5 s at scale 2 gives 0.2 s, while unscaled time
    // still moves by 0.5 s.
    const double scaledStep = std::min<double>(step, Time::kMaximumDelta) * g_clocks.scale;

    ++g_clocks.frame;
    g_clocks.frameStartTicks = ticks;
    g_clocks.unscaledDelta = static_cast<float>(step);
    g_clocks.unscaledNow += step;
    g_clocks.delta = static_cast<float>(scaledStep);
    g_clocks.now += scaledStep;
    // The first frame takes its delta whole. After that a change from 0.010 to 0.020 moves the
    // average to 0.012.
    g_clocks.smoothDelta += (g_clocks.delta - g_clocks.smoothDelta) * (g_clocks.frame == 1 ? 1 : kSmoothing);
}

// With scaled time at 0.05 and steps of 0.02, fixed time goes to 0.02 and 0.04, and the third call
// returns false because 0.06 lies ahead.
bool FrameClock::BeginPhysicsStep() {
    if (g_clocks.fixedNow + g_clocks.fixedDelta > g_clocks.now + kStepTolerance) return false;
    g_clocks.fixedNow += g_clocks.fixedDelta;
    g_clocks.inPhysicsStep = true;
    return true;
}

void FrameClock::EndPhysicsStep() { g_clocks.inPhysicsStep = false; }
void FrameClock::NoteSceneLoad() { g_clocks.sceneLoadedAt = g_clocks.now; }

float Time::Delta() { return g_clocks.inPhysicsStep ? g_clocks.fixedDelta : g_clocks.delta; }
double Time::PreciseNow() { return g_clocks.inPhysicsStep ? g_clocks.fixedNow : g_clocks.now; }
float Time::Now() { return static_cast<float>(PreciseNow()); }
float Time::UnscaledDelta() { return g_clocks.unscaledDelta; }
float Time::UnscaledNow() { return static_cast<float>(g_clocks.unscaledNow); }
float Time::SmoothDelta() { return g_clocks.smoothDelta; }
float Time::SinceSceneLoad() { return static_cast<float>(g_clocks.now - g_clocks.sceneLoadedAt); }
float Time::RealSinceStartup() { return static_cast<float>(Clock::MonotonicSeconds()); }
double FrameClock::SinceFrameStart() {
    return static_cast<double>(Clock::MonotonicTicks() - g_clocks.frameStartTicks) / Clock::kTicksPerSecond;
}
float Time::FixedDelta() { return g_clocks.fixedDelta; }
float Time::FixedNow() { return static_cast<float>(g_clocks.fixedNow); }
bool Time::InPhysicsStep() { return g_clocks.inPhysicsStep; }
// Negative scales become 0, and so does NaN, because it fails the comparison.
void Time::SetScale(float scale) { g_clocks.scale = scale > 0 ? scale : 0; }
float Time::Scale() { return g_clocks.scale; }
int Time::FrameCount() { return g_clocks.frame; }

void Time::SetFixedDelta(float seconds) {
    constexpr float kShortestStep = 0.0001f;
    // The floor keeps the step above zero, which PhysicsBlend divides by and which fixed time
    // needs to catch up.
    g_clocks.fixedDelta = seconds > kShortestStep ? seconds : kShortestStep;
}

float Time::PhysicsBlend() {
    // Scaled time 0.05 and fixed time 0.04 with steps of 0.02 give 0.5. The clamp also covers a
    // step taken slightly early under kStepTolerance.
    return std::clamp(static_cast<float>(g_clocks.now - g_clocks.fixedNow) / g_clocks.fixedDelta, 0.0f, 1.0f);
}

Stopwatch Stopwatch::StartNew() {
    Stopwatch stopwatch;
    stopwatch.Start();
    return stopwatch;
}

void Stopwatch::Start() {
    // A second Start while running keeps the first starting point.
    if (!std::exchange(m_running, true)) m_startedAt = Clock::MonotonicTicks();
}

void Stopwatch::Stop() {
    // Must be read while m_running is still set, or the current run would be lost.
    m_earlier = ElapsedTicks();
    m_running = false;
}

void Stopwatch::Reset() { *this = {}; }
void Stopwatch::Restart() { *this = StartNew(); }
int64_t Stopwatch::ElapsedTicks() const { return m_earlier + (m_running ? Clock::MonotonicTicks() - m_startedAt : 0); }

}  // namespace engine
