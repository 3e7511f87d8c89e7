#pragma once

#include <cstdint>

namespace engine {

/// The game's clocks, in seconds. They move once a frame, and once a physics step inside the physics hooks.
namespace Time {

constexpr float kFixedDelta = 0.02f;
constexpr float kMaximumDelta = 0.1f;

/// This frame's step, capped and scaled. Inside a physics step it is `FixedDelta`.
float Delta();
/// Scaled time since the start.
float Now();
double PreciseNow();
/// This frame's real duration, neither capped nor scaled.
float UnscaledDelta();
float UnscaledNow();
/// `Delta`, averaged over the last few frames.
float SmoothDelta();
/// Scaled time since the last scene was loaded in single mode.
float SinceSceneLoad();
/// Real time since the start, read at the moment of the call.
float RealSinceStartup();

float FixedDelta();
void SetFixedDelta(float seconds);
/// The time of the latest physics step.
float FixedNow();
bool InPhysicsStep();
/// How far this frame lies between the latest physics step (0) and the next (1).
float PhysicsBlend();

/// Takes effect from the next frame. At 0 physics stops, and everything else still gets its frames.
void SetScale(float scale);
float Scale();

int FrameCount();

}  // namespace Time

/// Where time comes from: the machine, or a virtual clock that moves only from frame to frame. Ticks are 100 ns.
namespace Clock {

constexpr int64_t kTicksPerSecond = 10'000'000;

/// Ticks since the start; never goes back. Any thread may read it.
int64_t MonotonicTicks();
double MonotonicSeconds();
/// Ticks since 1 January of year 1, UTC. Any thread may read it.
int64_t UtcTicks();

/// Switches to the virtual clock, on which each frame lasts exactly one period of the target frame rate. It starts at
/// noon UTC on a fixed day, unless `SetUtcTicks` says otherwise.
void UseVirtual();
bool IsVirtual();
/// Moves the virtual clock on, as a slow piece of work would.
void Advance(double seconds);
/// Sets the calendar time, as the user of a device may. The monotonic clock is not affected.
void SetUtcTicks(int64_t ticks);

}  // namespace Clock

/// Measures real elapsed time, whatever the time scale. On the virtual clock no time passes inside a frame.
class Stopwatch {
public:
    static Stopwatch StartNew();

    void Start();
    void Stop();
    void Reset();
    void Restart();

    bool IsRunning() const { return m_running; }
    int64_t ElapsedTicks() const;
    int64_t ElapsedMilliseconds() const { return ElapsedTicks() / (Clock::kTicksPerSecond / 1000); }
    double ElapsedSeconds() const { return static_cast<double>(ElapsedTicks()) / Clock::kTicksPerSecond; }

private:
    int64_t m_startedAt = 0;
    int64_t m_earlier = 0;
    bool m_running = false;
};

}  // namespace engine
