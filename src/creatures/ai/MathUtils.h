#pragma once

#include "foundation/Prelude.h"

namespace engine {
class CapsuleCollider;
}

/// Geometry for creatures that react to contacts.
namespace MathUtils {

Vector2 GetClosestPointOnLineSegment(Vector2 a, Vector2 b, Vector2 p);
/// Returns the radius. `top` and `bottom` are the centres of the end spheres, in the play plane.
float GetCapsuleColliderInfo2D(const Handle<CapsuleCollider>& capsule, Handle<Transform>& transform, Vector2& top,
                               Vector2& bottom);
Vector3 GetMeanContactPoint(const Collision& collision);

}  // namespace MathUtils
