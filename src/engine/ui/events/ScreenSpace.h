#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

class RectTransform;
class SceneThing;

/// The upright box of screen pixels around an object's rectangle, as its canvas shows it. A plain transform is a point.
Rect ScreenRectOf(const SceneThing& thing);
/// A screen point in a rectangle's own space, as its canvas shows it.
std::optional<Vector2> ScreenToLocal(const RectTransform& rectangle, Vector2 screenPoint);

}  // namespace engine
