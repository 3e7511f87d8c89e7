/*
 * Wraps angles, moves values towards targets, smooths and remaps them, draws random values and
 * works out aiming and turning. The angle functions in degrees and radians share helpers that take
 * the length of a full turn, and the damped moves for angles and vectors all end in the scalar
 * `MoveTowardsWithDamping`. Nothing is remembered here between calls: a caller that moves or
 * filters over time keeps the value and passes it in again. Steps are amounts per call, not per
 * second.
 */
#include "foundation/utilities/UtilMotion.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "foundation/extensions/Vector2Extensions.h"

namespace Util {
namespace {

constexpr float kFullTurn = 360;

// `fmod` keeps the sign of the angle, so a negative result needs one turn added: -90 becomes 270.
float WrapAngle(float angle, float turn) {
    float wrapped = std::fmod(angle, turn);
    if (wrapped < 0) wrapped += turn;
    return wrapped == turn ? 0 : wrapped;  // a tiny negative angle rounds up to a whole turn
}

// Shifting by half a turn before and after moves the range to be centred on zero: -190 becomes
// -10, wraps to 350, and ends as 170. Exactly 180 comes out as -180.
float WrapSignedAngle(float angle, float turn) { return WrapAngle(angle + turn / 2, turn) - turn / 2; }

// Moves along the signed difference, starting from 0, so the seam between 360 and 0 plays no part.
// From 350 to 10 the difference -340 wraps to 20; a step of 5 gives 5, and the result is 355.
float MoveAngle(float from, float to, float step, float dampingRange, float maxDampingScale, float turn) {
    float moved = MoveTowardsWithDamping(0, WrapSignedAngle(to - from, turn), step, dampingRange, maxDampingScale);
    return WrapAngle(moved + from, turn);
}

/// An empty input range is a step, on which its one value counts as below.
float RemapFactor(float value, float in0, float in1) {
    if (in0 == in1) return value > in0 ? 1 : 0;
    return InverseLerp(in0, in1, value);
}

}  // namespace

float FixAngleDegrees(float ang) { return WrapAngle(ang, kFullTurn); }
float FixAngleRadians(float ang) { return WrapAngle(ang, TwoPi); }
float FixAnglePlusMinusDegrees(float ang) { return WrapSignedAngle(ang, kFullTurn); }
float FixAnglePlusMinusRadians(float ang) { return WrapSignedAngle(ang, TwoPi); }
float ToAngleRadians(Vector2 v) { return std::atan2(v.y, v.x); }
float ToAngleDegrees(Vector2 v) { return ToAngleRadians(v) * kRadToDeg; }
float ToAngleRadiansXY(Vector3 v) { return ToAngleRadians(ToVector2(v)); }
float ToAngleDegreesXY(Vector3 v) { return ToAngleDegrees(ToVector2(v)); }

float MoveTowardsWithDamping(float from, float to, float step, float dampingRange, float maxDampingScale) {
    float distance = std::abs(to - from);
    // Written as a negation so that a NaN distance also returns `from`.
    if (!(distance > 0)) return from;
    // With a range of 10 and a least share of 0.125, a distance of 5 halves the step, and a
    // distance of 1 gives 0.125 instead of 0.1. A range of 0 never gets here, so it is not divided
    // by.
    if (distance < dampingRange) step *= Clamp(distance / dampingRange, maxDampingScale, 1);
    // `min` and `max` stop the move at the target when the step is longer than the distance.
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

float MoveTowardsAngleDegreesWithDamping(float from, float to, float step, float dampingRange, float maxDampingScale) {
    return MoveAngle(from, to, step, dampingRange, maxDampingScale, kFullTurn);
}

float MoveTowardsAngleRadiansWithDamping(float from, float to, float step, float dampingRange, float maxDampingScale) {
    return MoveAngle(from, to, step, dampingRange, maxDampingScale, TwoPi);
}

void MoveTowardsVector2WithDamping(Vector2& v, Vector2 target, float step, float dampingRange, float maxDampingScale) {
    // Step and damping apply to each axis apart, so a diagonal move can cover about 1.41 steps,
    // and one axis may slow down before the other.
    v.x = MoveTowardsWithDamping(v.x, target.x, step, dampingRange, maxDampingScale);
    v.y = MoveTowardsWithDamping(v.y, target.y, step, dampingRange, maxDampingScale);
}

void MoveTowardsVector3WithDamping(Vector3& v, Vector3 target, float step, float dampingRange, float maxDampingScale) {
    MoveTowardsVector3XYWithDamping(v, target, step, dampingRange, maxDampingScale);
    v.z = MoveTowardsWithDamping(v.z, target.z, step, dampingRange, maxDampingScale);
}

void MoveTowardsVector3XYWithDamping(Vector3& v, Vector3 target, float step, float dampingRange,
                                     float maxDampingScale) {
    v.x = MoveTowardsWithDamping(v.x, target.x, step, dampingRange, maxDampingScale);
    v.y = MoveTowardsWithDamping(v.y, target.y, step, dampingRange, maxDampingScale);
}

void MoveTowardsVector3(Vector3& v, Vector3 target, float step) {
    MoveTowardsVector3XY(v, target, step);
    v.z = MoveTowards(v.z, target.z, step);
}

void MoveTowardsVector3XY(Vector3& v, Vector3 target, float step) {
    v.x = MoveTowards(v.x, target.x, step);
    v.y = MoveTowards(v.y, target.y, step);
}

void FilterValue(float& value, float& oldValue, float filter) {
    // The blend is stored as the old value too, so the next call continues from it. A value of 8,
    // an old value of 4 and a filter of 0.25 leave both at 5.
    value = value * filter + (1 - filter) * oldValue;
    oldValue = value;
}

void FilterVector3(Vector3& vec, Vector3& oldVec, float filter) {
    for (int axis = 0; axis < 3; ++axis) FilterValue(vec[axis], oldVec[axis], filter);
}

void FilterVector3XY(Vector3& vec, Vector3& oldVec, float filter) {
    FilterValue(vec.x, oldVec.x, filter);
    FilterValue(vec.y, oldVec.y, filter);
    // z is not filtered, but the old vector still follows it.
    oldVec.z = vec.z;
}

float Remap(float value, float in0, float in1, float out0, float out1) {
    return std::lerp(out0, out1, RemapFactor(value, in0, in1));
}

Vector3 RemapToVector3(float value, float in0, float in1, Vector3 out0, Vector3 out1) {
    return Lerp(out0, out1, RemapFactor(value, in0, in1));
}

Vector3 RemapToVector3XY(float value, float in0, float in1, Vector3 out0, Vector3 out1) {
    // Both ends get the z of `out0`, so the result keeps that z for every `value`.
    return RemapToVector3(value, in0, in1, out0, {out1.x, out1.y, out0.z});
}

// The integer range leaves out its upper end, hence the added one: 1 to 3 draws from 1 up to, but
// not including, 4. Adding 1.0 makes the sum a double, which cannot overflow as an int would.
int RandRange(int rmin, int rmax) { return rmin == rmax ? rmin : Random::Range(rmin, ToInt(rmax + 1.0)); }
float RandRange(float rmin, float rmax) { return rmin == rmax ? rmin : Random::Range(rmin, rmax); }
float Rand01() { return Random::Value(); }
float RandMinus1To1() { return Random::Range(-1.0f, 1.0f); }
// Wrapping turns a draw of exactly 360 into 0.
float RandAngleDegrees() { return FixAngleDegrees(Random::Range(0.0f, kFullTurn)); }
float RandAngleRadians() { return FixAngleRadians(Random::Range(0.0f, TwoPi)); }
bool RandBool() { return Random::Value() < 0.5f; }
Vector3 RandInsideUnitCircle() { return ToVector3(Random::InsideUnitCircle()); }
Vector3 RandOnUnitCircle() { return Normalized(RandInsideUnitCircle()); }

Vector3 NormalizedXY(Vector3 v) { return Normalized(Vector3(v.x, v.y, 0)); }

float DotFacingPoint(Vector3 objectPos, Vector3 objectVel, Vector3 targetPos) {
    return Dot(Normalized(targetPos - objectPos), Normalized(objectVel));
}

Vector3 GetInterceptPositionXY(Vector3 from, float /*speed*/, Vector3 destPos, Vector3 destVel) {
    float distance = Magnitude(ToVector2(destPos - from));
    // At a distance of 4 the lead is 0.25, so a target with a speed of 8 is led by 2. On the
    // target itself the lead is 0, which avoids a division by zero.
    float lead = distance > 0 ? 1 / distance : 0;
    return ToVector3(ToVector2(destPos + destVel * lead));
}

Vector3 GetInterceptDirectionXY(Vector3 from, float speed, Vector3 destPos, Vector3 destVel) {
    return NormalizedXY(GetInterceptPositionXY(from, speed, destPos, destVel) - from);
}

Vector3 GetAngularVelocityForRotationBlend(Quaternion from, Quaternion to, float rotSpeed, float dampingRange) {
    float angle = 0;
    Vector3 axis;
    ToAngleAxis(to * Inverse(from), angle, axis);
    // The signed angle picks the shorter way: 270 becomes -90, and its sign reverses the axis in
    // the result.
    angle = FixAnglePlusMinusDegrees(angle);
    if (angle == 0) return kZero3;
    // With a range of 30 and 15 degrees left, the speed is half of `rotSpeed`.
    float speed = dampingRange > std::abs(angle) ? rotSpeed * std::abs(angle) / dampingRange : rotSpeed;
    return axis * (Sign(angle) * speed * kDegToRad);
}

Vector3 GetSimpleSplinePoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    // At t = 0.5 the curve is a quarter of each end plus half of the control point, so this choice
    // makes it meet `p1`. For 0, 3 and 2 the control is 5, and the middle is 0 + 2.5 + 0.5 = 3.
    Vector3 control = p1 * 2.0f - (p0 + p2) * 0.5f;
    return Lerp(Lerp(p0, control, t), Lerp(control, p2, t), t);
}

Vector2 RotateRadians(Vector2 v, float ang) { return Tarvo::Vector2Extensions::RotateRadians(v, ang); }
Vector2 RotateDegrees(Vector2 v, float ang) { return RotateRadians(v, ang * kDegToRad); }
Vector3 RotateXYRadians(Vector3 v, float ang) { return ToVector3(RotateRadians(ToVector2(v), ang)); }
Vector3 RotateXYDegrees(Vector3 v, float ang) { return RotateXYRadians(v, ang * kDegToRad); }

}  // namespace Util
