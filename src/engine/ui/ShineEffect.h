#pragma once

#include "engine/ui/UIComponent.h"

namespace engine {

/// A band of light across the graphic of the same object. Tween its factor from 0 to 1 for one sweep.
class ShineEffect : public UIComponent {
public:
    float EffectFactor() const { return m_effectFactor; }
    /// Clamped to [0, 1]; at both ends the band lies outside the rectangle.
    void SetEffectFactor(float factor);
    float Brightness() const { return m_brightness; }

    /// How far a point of `rect` lies from the middle of the band; the light ends at -1 and 1.
    float DistanceFromBand(const Rect& rect, Vector2 point) const;

private:
    float m_effectFactor = 0;
    float m_width = 0.3f;  // as a share of the way across
    float m_angle = -25;   // of the direction of travel, counter-clockwise from the right
    float m_brightness = 0.7f;

    REGISTERED(ShineEffect, UIComponent);
};

}  // namespace engine
