#pragma once

#include "foundation/Prelude.h"

/// Angles, damped motion, chance and aiming. A name that ends in XY works in the play plane.
namespace Util {

inline constexpr float TwoPi = 2 * kPi;
inline constexpr float m_defaultMaxDampingScale = 0.125f;

/// Into [0, 360) and [0, 2 pi).
float FixAngleDegrees(float ang);
float FixAngleRadians(float ang);
/// Into [-180, 180) and [-pi, pi).
float FixAnglePlusMinusDegrees(float ang);
float FixAnglePlusMinusRadians(float ang);
float ToAngleRadians(Vector2 v);
float ToAngleDegrees(Vector2 v);
float ToAngleRadiansXY(Vector3 v);
float ToAngleDegreesXY(Vector3 v);

/// Moves by at most `step`. Within `dampingRange` of the target the step shrinks with the distance, but never below
/// the share `maxDampingScale`, so the target is reached.
float MoveTowardsWithDamping(float from, float to, float step, float dampingRange,
                             float maxDampingScale = m_defaultMaxDampingScale);
/// These take the shorter arc, and wrap the result.
float MoveTowardsAngleDegreesWithDamping(float from, float to, float step, float dampingRange,
                                         float maxDampingScale = m_defaultMaxDampingScale);
float MoveTowardsAngleRadiansWithDamping(float from, float to, float step, float dampingRange,
                                         float maxDampingScale = m_defaultMaxDampingScale);
/// These move each component on its own.
void MoveTowardsVector2WithDamping(Vector2& v, Vector2 target, float step, float dampingRange,
                                   float maxDampingScale = m_defaultMaxDampingScale);
void MoveTowardsVector3WithDamping(Vector3& v, Vector3 target, float step, float dampingRange,
                                   float maxDampingScale = m_defaultMaxDampingScale);
void MoveTowardsVector3XYWithDamping(Vector3& v, Vector3 target, float step, float dampingRange,
                                     float maxDampingScale = m_defaultMaxDampingScale);
void MoveTowardsVector3(Vector3& v, Vector3 target, float step);
void MoveTowardsVector3XY(Vector3& v, Vector3 target, float step);

/// Both arguments become a blend, in which the new value has the share `filter`.
void FilterValue(float& value, float& oldValue, float filter);
void FilterVector3(Vector3& vec, Vector3& oldVec, float filter);
void FilterVector3XY(Vector3& vec, Vector3& oldVec, float filter);
/// Maps [in0, in1] onto [out0, out1], and holds the ends beyond it.
float Remap(float value, float in0, float in1, float out0, float out1);
Vector3 RemapToVector3(float value, float in0, float in1, Vector3 out0, Vector3 out1);
Vector3 RemapToVector3XY(float value, float in0, float in1, Vector3 out0, Vector3 out1);

/// Both ends are included, also for integers.
int RandRange(int rmin, int rmax);
float RandRange(float rmin, float rmax);
float Rand01();
float RandMinus1To1();
float RandAngleDegrees();
float RandAngleRadians();
bool RandBool();
Vector3 RandInsideUnitCircle();
Vector3 RandOnUnitCircle();

Vector3 NormalizedXY(Vector3 v);
/// 1 when moving straight at the target, -1 when straight away, 0 when at rest or on it.
float DotFacingPoint(Vector3 objectPos, Vector3 objectVel, Vector3 targetPos);
/// Leads a moving target by one over its distance. The shot's speed plays no part.
Vector3 GetInterceptPositionXY(Vector3 from, float speed, Vector3 destPos, Vector3 destVel);
Vector3 GetInterceptDirectionXY(Vector3 from, float speed, Vector3 destPos, Vector3 destVel);
/// In radians per second. `rotSpeed` is in degrees per second, and falls off within `dampingRange` degrees.
Vector3 GetAngularVelocityForRotationBlend(Quaternion from, Quaternion to, float rotSpeed, float dampingRange);
/// The quadratic curve that passes the three points at t = 0, 0.5 and 1.
Vector3 GetSimpleSplinePoint(Vector3 p0, Vector3 p1, Vector3 p2, float t);
/// Counter-clockwise. The XY forms set z to 0.
Vector2 RotateRadians(Vector2 v, float ang);
Vector2 RotateDegrees(Vector2 v, float ang);
Vector3 RotateXYRadians(Vector3 v, float ang);
Vector3 RotateXYDegrees(Vector3 v, float ang);

}  // namespace Util
