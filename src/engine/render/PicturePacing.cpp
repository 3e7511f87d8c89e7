/*
 * Turns measured frame timings into one delay, `m_delay`, which is added to a frame's due time to
 * say when its picture is shown. `Ready` and `DrawnAfter` each fill a ring of recent samples,
 * `NearlyAll` reduces a ring to a near-worst value, and `Ready` alone moves the delay, which
 * `ShowAt` then applies.
 */
#include "engine/render/PicturePacing.h"

#include <algorithm>

namespace engine {

PicturePacing::Clock::time_point PicturePacing::ShowAt(Clock::time_point begun) const {
    return begun + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float, std::milli>(m_delay));
}

void PicturePacing::Ready(Clock::time_point begun, Clock::time_point ready) {
    const float after = std::chrono::duration<float, std::milli>(ready - begun).count();
    // The count keeps growing and its remainder picks the slot, so sample 121 overwrites the
    // first. It is raised before `NearlyAll` runs, which needs at least one sample.
    m_ready[m_readyCount++ % kFramesLookedAt] = std::max(after, 0.0f);
    const float wanted = NearlyAll(m_ready, m_readyCount) + kMarginMilliseconds;
    const float latest = 2 * m_period - (m_drawnAfterCount ? NearlyAll(m_drawnAfter, m_drawnAfterCount) : 0);
    const bool heldToTheNextFrame = m_delay > m_period;
    const float fallen =
        heldToTheNextFrame && wanted < m_period - kWellWithinAPeriod ? wanted : m_delay - kFallEachFrame;
    // `latest` is applied last, so it wins even over `wanted`.
    m_delay = std::min(std::max(wanted, fallen), std::max(latest, 0.0f));
}

void PicturePacing::DrawnAfter(float milliseconds) {
    m_drawnAfter[m_drawnAfterCount++ % kFramesLookedAt] = std::max(milliseconds, 0.0f);
}

float PicturePacing::NearlyAll(const std::array<float, kFramesLookedAt>& values, size_t count) {
    const size_t known = std::min(count, kFramesLookedAt);
    std::array<float, kFramesLookedAt> sorted = values;
    // With 120 samples this is place 113, leaving six later ones out; with 10 the share rounds
    // down to none and the largest counts.
    const size_t place = known - 1 - std::min(kLateOnesLetPast * known / kFramesLookedAt, known - 1);
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(place),
                     sorted.begin() + static_cast<std::ptrdiff_t>(known));
    return sorted[place];
}

}  // namespace engine
