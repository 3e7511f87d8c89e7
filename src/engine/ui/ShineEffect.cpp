/*
 * Places a slanted band of light on a rectangle and measures distances from it in half widths.
 */
#include "engine/ui/ShineEffect.h"

#include "engine/core/Register.h"

namespace engine {

REGISTER(ShineEffect) {
    FIELD_AS(m_effectFactor, "effectFactor");
    FIELD_AS(m_width, "width");
    FIELD_AS(m_angle, "angle");
    FIELD_AS(m_brightness, "brightness");
}

void ShineEffect::SetEffectFactor(float factor) { SetDrawnField(m_effectFactor, Clamp01(factor)); }

float ShineEffect::DistanceFromBand(const Rect& rect, Vector2 point) const {
    const Vector2 direction(std::cos(m_angle * kDegToRad), std::sin(m_angle * kDegToRad));
    const float way = Dot(glm::abs(direction), rect.Size());
    const float halfWidth = std::max(way * m_width / 2, 1.0f);
    // At angle 0, a width of 100 and a share of 0.3 give a half width of 15; factor 0 puts the
    // middle at -65, so the band ends at -50, the left edge.
    const float middle = (m_effectFactor - 0.5f) * (way + 2 * halfWidth);
    return (Dot(point - rect.Center(), direction) - middle) / halfWidth;
}

}  // namespace engine
