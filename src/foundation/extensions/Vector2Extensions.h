/*
 * Gives two-component vectors their limits, angles, turns, mirrorings and conversions to other
 * vector types. The short names pass on to the ones that state their unit, so Rotate and
 * AngleBetween work in degrees. ComponentWise is opened inside the namespace, which lets callers
 * reach its helpers through this one as well.
 */
#pragma once

#include <span>

#include "foundation/extensions/ComponentWise.h"
#include "foundation/extensions/MathExtensions.h"

namespace Tarvo::Vector2Extensions {

using namespace ComponentWise;
using engine::Vector2, engine::Vector2Int, engine::Vector3;

inline constexpr Vector2 MaxValue(engine::kFloatMax);
// The most negative finite value, not the smallest positive one. It suits as the start of a search
// for a maximum.
inline constexpr Vector2 MinValue(-engine::kFloatMax);
inline constexpr Vector2 HalfOne(0.5f);

inline bool IsMagnitudeEpsilonEqualsZero(Vector2 a) { return IsEpsilonEqualsZero(a); }
inline Vector2 MaxElements(Vector2 a, Vector2 b) { return glm::max(a, b); }
inline Vector2 MinElements(Vector2 a, Vector2 b) { return glm::min(a, b); }
/// These throw `StateError` for an empty sequence.
Vector2 MinComponents(std::span<const Vector2> vectors);
Vector2 MaxComponents(std::span<const Vector2> vectors);
void Deconstruct(Vector2 v, float& x, float& y);

inline Vector2 DirectionFromAngleDegrees(float degrees) { return MathExtensions::GetDirectionFromAngle(degrees); }
// Runs from -pi to pi, counter-clockwise from the positive x axis. (0, 1) gives about 1.571, and a
// zero vector gives 0 instead of failing.
inline float AngleRadiansFromDirection(Vector2 v) { return std::atan2(v.y, v.x); }
inline float AngleDegreesFromDirection(Vector2 v) { return MathExtensions::GetAngleFromDirection(v); }
/// The direction from point `a` to point `b`, not the angle between two vectors.
inline float AngleRadiansBetween(Vector2 a, Vector2 b) { return AngleRadiansFromDirection(b - a); }
inline float AngleDegreesBetween(Vector2 a, Vector2 b) { return AngleDegreesFromDirection(b - a); }
inline float AngleBetween(Vector2 a, Vector2 b) { return AngleDegreesBetween(a, b); }
/// Counter-clockwise.
Vector2 RotateRadians(Vector2 v, float radians);
inline Vector2 RotateDegrees(Vector2 v, float degrees) { return RotateRadians(v, degrees * engine::kDegToRad); }
inline Vector2 Rotate(Vector2 v, float degrees) { return RotateDegrees(v, degrees); }
/// Turns the short way. `factor` is clamped for the length but not for the angle.
Vector2 Slerp(Vector2 a, Vector2 b, float factor);

inline Vector2 SwapAxis(Vector2 v) { return {v.y, v.x}; }
inline Vector2 FlipX(Vector2 v) { return {-v.x, v.y}; }
inline Vector2 FlipY(Vector2 v) { return {v.x, -v.y}; }
// With y pointing up, (1, 0) becomes (0, -1). The length stays the same, so nothing needs
// normalizing afterwards.
inline Vector2 PerpendicularClockwise(Vector2 v) { return {v.y, -v.x}; }
inline Vector2 PerpendicularCounterClockwise(Vector2 v) { return {-v.y, v.x}; }
inline Vector3 ToVector3XY(Vector2 v, float z = 0) { return {v.x, v.y, z}; }
// The second component lands on z: (3, 4) with y = 2 becomes (3, 2, 4).
inline Vector3 ToVector3XZ(Vector2 v, float y = 0) { return {v.x, y, v.y}; }
// Both components move up by one axis: (3, 4) becomes (0, 3, 4) with the default x.
inline Vector3 ToVector3YZ(Vector2 v, float x = 0) { return {x, v.x, v.y}; }
inline Vector2Int ToVector2IntTruncated(Vector2 v) { return {engine::ToInt(v.x), engine::ToInt(v.y)}; }
inline Vector2Int ToVector2IntRounded(Vector2 v) { return {engine::RoundToInt(v.x), engine::RoundToInt(v.y)}; }

}  // namespace Tarvo::Vector2Extensions
