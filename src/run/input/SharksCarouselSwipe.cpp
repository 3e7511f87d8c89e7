/*
 * Follows one finger at a time: the first press claims the area, and the same finger's release
 * turns its last sideways movement into a swipe.
 */
#include "run/input/SharksCarouselSwipe.h"

#include "engine/core/Register.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "run/input/InputManager.h"

REGISTER(SharksCarouselSwipe) { FIELD(m_distanceThreshold); }

void SharksCarouselSwipe::OnPointerDown(const PointerEvent& event) {
    if (!m_pointerId) m_pointerId = event.pointerId;
}

void SharksCarouselSwipe::OnPointerUp(const PointerEvent& event) {
    if (m_pointerId != event.pointerId) return;
    m_pointerId.reset();
    const float flick = event.delta.x;
    // At the default threshold, 20 pixels are ignored and 21 swipe.
    if (std::abs(flick) <= m_distanceThreshold || flick == 0) return;
    using Direction = InputManager::ESwipeDirection;
    SharksCarouselManager::Instance()->MonitorSwipe(flick > 0 ? Direction::Right : Direction::Left);
}
