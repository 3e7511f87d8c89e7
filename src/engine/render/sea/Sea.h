#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace engine {

/// Keeps the render settings in step with the sea: the water stands at this object's height, and the fog takes the
/// colour of the water at the main camera's depth. Its children draw the sky, the water and the light.
class Sea : public Component {
public:
    /// Multiplies all that is lit, and the fog that this sets: the time of day.
    Color daylight{1, 1, 1};
    /// Switch it off where something else sets the fog.
    bool setsFog = true;

private:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;
    void OnDisable() override;

    Gradient m_waterColors;  // by depth below the surface
    float m_fogStartZ = 0;
    float m_fogEndZ = 100;

    REGISTERED(Sea, Component);
};

}  // namespace engine
