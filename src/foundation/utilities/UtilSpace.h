#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

/// Questions about the screen and the physical world.
namespace Util {

/// For a camera that looks along +z: the point of the play plane under a screen point.
Vector3 ScreenToWorld(const Handle<Camera>& camera, Vector3 screenPoint);

/// Whether the share `percentage` (0 to 1) of `inner`'s width, counted from either of its sides, lies inside `r`.
bool CheckWidthIsInRectangle(const Handle<RectTransform>& r, const Handle<RectTransform>& inner, float percentage);

/// In bytes.
int64_t EstimateScreenBufferMemoryUsage(int aaLevel);

}  // namespace Util
