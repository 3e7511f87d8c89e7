/*
 * Adds up frames and unscaled time, and publishes the count when a second is full.
 */
#include "foundation/frames/FpsCounter.h"

#include <cmath>

#include "engine/core/Register.h"

namespace Tarvo {

REGISTER(FpsCounter) {}

void FpsCounter::Update() {
    ++m_frames;
    m_elapsed += Time::UnscaledDelta();
    if (m_elapsed < 1) return;
    m_framesPerSecond = std::exchange(m_frames, 0);
    // Keeping the remainder, such as 0.02 of 1.02 seconds, prevents drift.
    m_elapsed = std::fmod(m_elapsed, 1.0f);
}

}  // namespace Tarvo
