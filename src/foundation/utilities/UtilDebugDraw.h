#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace engine {
class CapsuleCollider;
struct Bounds;
struct ContactPoint;
}  // namespace engine

struct FastBounds2D;

/// Shapes for an editor's scene view. This engine has none, so like `Debug::DrawLine` they compile to nothing.
namespace Util {

inline constexpr int kDebugDivisions = 32;

inline void DrawDebugPoint(Vector3 /*p*/, Color = Color::kWhite, float /*r*/ = 0.5f) {}
inline void DrawDebugLine(Vector3 /*s*/, Vector3 /*e*/, Color = Color::kWhite) {}
inline void DrawDebugCircle(Vector3 /*p*/, float /*r*/, Color = Color::kWhite, int = kDebugDivisions) {}
inline void DrawDebugEllipse(Vector3 /*p*/, float /*rx*/, float /*ry*/, Color = Color::kWhite, int = kDebugDivisions) {}
inline void DrawDebugCapsule2D(Vector3 /*p0*/, Vector3 /*p1*/, float /*r*/, Color = Color::kWhite,
                               int = kDebugDivisions) {}
inline void DrawDebugCapsule2D(const Handle<Transform>&, const Handle<CapsuleCollider>&, Color) {}
inline void DrawDebugBounds2D(const Bounds&, Color = Color::kWhite) {}
inline void DrawDebugBounds2D(const FastBounds2D&, Color = Color::kWhite) {}
inline void DrawDebugBounds2D(Vector3 /*origin*/, float /*halfWidth*/, float /*halfHeight*/, Color) {}
inline void DrawDebugTransform(const Handle<Transform>&, float /*r*/) {}
inline void DrawDebug3PointSpline(Vector3, Vector3, Vector3, Color = Color::kWhite, int = kDebugDivisions) {}
inline void DrawDebugContactPoint(const ContactPoint&, float /*pointRadius*/, float /*normalLength*/) {}
inline void DrawDebugCollisionContacts(const Collision&, float /*pointRadius*/) {}

}  // namespace Util
