#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

/// The light, water and fog that everything in the world is drawn in.
struct RenderSettings {
    static RenderSettings& Current();

    bool fog = false;  // linear in the distance along the camera's axis
    Color fogColor{0.21f, 0.82f, 0.88f, 1};
    float fogStartDistance = 0;
    float fogEndDistance = 300;

    Vector3 towardsSun{-0.35f, 0.8f, -0.5f};
    Color daylight{1, 1, 1, 1};                 // multiplies all that is lit: the time of day
    Color horizonColor{0.92f, 0.98f, 1.0f, 1};  // the fog above the water
    float waterHeight = 0;
};

}  // namespace engine
