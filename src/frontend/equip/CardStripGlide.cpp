/*
 * Moves a strip's content along x by a shrinking step per call, while the caller keeps the timer
 * and the running flag between calls.
 */
#include "frontend/equip/CardStripGlide.h"

#include "engine/ui/RectTransform.h"

namespace CardStripGlide {

namespace {

constexpr float kStepsToTarget = 3;  // each frame covers this part of what is left
constexpr float kLeastFirstStep = 10;
constexpr float kLeastStep = 3;
constexpr float kGlideSeconds = 1.5f;

}  // namespace

bool WorthStarting(const RectTransform& content, float targetX) {
    return std::abs(targetX - content.AnchoredPosition().x) / kStepsToTarget > kLeastFirstStep;
}

bool Step(RectTransform& content, float targetX, bool& running, float timer) {
    Vector2 position = content.AnchoredPosition();
    if (position.x == targetX) return false;
    const float step = (targetX - position.x) / kStepsToTarget;
    // From 0 to 90 the steps are 30, 20, 13.3 and so on; with 7.9 left the step would be 2.6, so
    // the strip lands on 90.
    running = std::abs(step) >= kLeastStep && timer <= kGlideSeconds;
    position.x = running ? position.x + step : targetX;
    content.SetAnchoredPosition(position);
    return true;
}

}  // namespace CardStripGlide
