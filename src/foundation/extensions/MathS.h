#pragma once

#include "engine/core/Math.h"

namespace MathS {

/// Unlike `Normalized`, it works on however short a vector; only zero gives zero.
inline engine::Vector3 GetMagnitudeAndNormalize(engine::Vector3 v, float& magnitude) {
    magnitude = engine::Magnitude(v);
    return magnitude > 0 ? v / magnitude : engine::kZero3;
}

}  // namespace MathS
