#pragma once

#include "foundation/Prelude.h"
#include "foundation/physics/QueryResults.h"

namespace engine {
class Camera;
class CapsuleCollider;
class RectTransform;
}  // namespace engine

/// Questions about the screen and the physical world.
namespace Util {

/// What overlaps the capsule's shape, at its unscaled radius, on the layers of the mask `layer`. With `zIsZero` the
/// shape starts at its first end, flattened onto the play plane, and runs its full height along the transform's right.
/// The next overlap query anywhere overwrites the result.
Tarvo::QueryResults<Handle<Collider>> OverlapCapsule(const Handle<Transform>& transform,
                                                     const Handle<CapsuleCollider>& capsule, int layer,
                                                     bool zIsZero = false);

/// For a camera that looks along +z: the point of the play plane under a screen point.
Vector3 ScreenToWorld(const Handle<Camera>& camera, Vector3 screenPoint);

/// In bytes.
int64_t EstimateScreenBufferMemoryUsage(int aaLevel);

}  // namespace Util
