#pragma once

#include <array>
#include <chrono>
#include <cstddef>

namespace engine {

/// When to hand each frame's picture to the window, so that the pictures reach it at an even pace: each at the same
/// delay after the moment its frame was due to begin, since frames are due at an even pace and their play is worked
/// out for that moment. A picture handed over as soon as it is ready would reach the window early after a quick frame
/// and late after a slow one.
///
/// The delay follows how soon the pictures were ready lately: at once up to the time that nearly all of them needed,
/// and down again slowly, so that the gaps between pictures change little when it moves. A picture shown during the
/// next frame holds up that frame's drawing after it, so the delay leaves that frame the time that this drawing took
/// lately: a frame that waited beyond would end late, and every picture after it with it.
///
/// A delay of more than a period holds each picture to the next frame's first pass into the window, wherever in that
/// frame it comes, and later than its moment where the frame's world is drawn into a texture first: falling slowly
/// there moves no picture, and only leaves them late, each as that frame's world takes the driver. So once nearly all
/// pictures were ready well within a period, such a delay comes down at once to what they needed.
class PicturePacing {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr size_t kFramesLookedAt = 120;
    static constexpr size_t kLateOnesLetPast = 6;       // of those: when each such picture is ready only later
    static constexpr float kMarginMilliseconds = 0.3f;  // beyond when the pictures were ready
    static constexpr float kFallEachFrame = 0.02f;      // milliseconds
    static constexpr float kWellWithinAPeriod = 1.0f;   // milliseconds before it ends, lest the delay come back up soon

    PicturePacing(float periodMilliseconds = 1000.0f / 60) : m_period(periodMilliseconds) {}
    void SetPeriod(float milliseconds) { m_period = milliseconds; }

    /// When the picture of the frame that was due to begin at `begun` is to reach the window.
    Clock::time_point ShowAt(Clock::time_point begun) const;
    /// That picture could have been handed over at `ready` at the earliest.
    void Ready(Clock::time_point begun, Clock::time_point ready);
    /// A frame's drawing went on for `milliseconds` after its first pass into the window, where a picture held to that
    /// frame is handed over.
    void DrawnAfter(float milliseconds);
    float DelayMilliseconds() const { return m_delay; }

private:
    static float NearlyAll(const std::array<float, kFramesLookedAt>& values, size_t count);

    float m_period;
    std::array<float, kFramesLookedAt> m_ready{};  // milliseconds after the frame was due, oldest overwritten first
    size_t m_readyCount = 0;
    std::array<float, kFramesLookedAt> m_drawnAfter{};
    size_t m_drawnAfterCount = 0;
    float m_delay = 0;
};

}  // namespace engine
