#pragma once

#include "engine/core/Curve.h"

/// The curves that tween settings start with.
namespace AnimationCurveExtensions {

inline engine::Curve DefaultLinear() { return engine::Curve::Linear(0, 0, 1, 1); }
inline engine::Curve DefaultEaseInOut() { return engine::Curve::EaseInOut(0, 0, 1, 1); }
/// Up and back down.
inline engine::Curve DefaultEaseInOutLoop() { return engine::Curve({{0, 0}, {0.5f, 1}, {1, 0}}); }

}  // namespace AnimationCurveExtensions
