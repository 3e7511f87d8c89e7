/*
 * Scalar, vector and quaternion helpers on top of glm, taking and giving degrees and using radians
 * only inside. Several scalar and Vector2 forms widen their input to Vector3 and share its code,
 * so a change there reaches them too. Normalized returns exactly kZero3 for a vector too short to
 * have a direction, and the rotation code tests for that value with `==`. The damping functions
 * keep their state in the caller's velocity.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

namespace engine {
namespace {

constexpr float kVectorEpsilon = 1e-5f;
constexpr float kMinSmoothTime = 1e-4f;

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    // NaN compares false with both limits and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    // As a double the int64_t maximum rounds up to 2^63, which does not fit, so the test must
    // include equality.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

/// A unit vector at right angles to `direction`.
Vector3 AnyPerpendicular(Vector3 direction) {
    Vector3 perpendicular = Normalized(Cross(kRight, direction));
    // The first product vanishes when the direction lies along x, and kUp is then at right angles
    // to it.
    return perpendicular != kZero3 ? perpendicular : Normalized(Cross(kUp, direction));
}

/// The axis about which one unit vector turns to another; opposite ones may turn about any.
Vector3 TurningAxis(Vector3 from, Vector3 to) {
    Vector3 axis = Normalized(Cross(from, to));
    return axis != kZero3 ? axis : AnyPerpendicular(from);
}

float WrapDegrees(double radians) {
    constexpr float kNoise = 1e-4f;  // keeps a rounding error below zero from reading as 359.9999
    auto degrees = static_cast<float>(glm::degrees(radians));
    // -90 becomes 270, while -0.00005 counts as noise and becomes 0.
    if (degrees < -kNoise) return degrees + 360;
    return degrees > 0 ? degrees : 0;
}

}  // namespace

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve is flat at both ends: t = 0.25 gives a weight of 0.15625.
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target within reach prevents stepping past it. A negative maxDelta moves
    // away.
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    Vector3 velocity3(velocity, 0, 0);
    Vector3 result = SmoothDamp({current, 0, 0}, {target, 0, 0}, velocity3, smoothTime, maxSpeed, deltaTime);
    velocity = velocity3.x;
    return result.x;
}

float Repeat(float value, float length) {
    // The floor makes negative values wrap upwards: -30 with length 360 gives 330. The clamp
    // removes rounding errors at the ends.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

// For length 5, the value 7 has passed the top by 2 and gives 3.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340, which
    // becomes -20.
    float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // The result is not wrapped: from 350 towards 10 by at most 15 gives 365.
    return std::abs(delta) < maxDelta ? target : MoveTowards(current, current + delta, maxDelta);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

// The exact test is needed for two zeros and for equal infinities, which the relative test
// rejects.
bool Approximately(float a, float b) { return a == b || std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b)); }

float PerlinNoise(float x, float y) { return glm::perlin(Vector2(x, y)) * 0.5f + 0.5f; }

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4; std::round would move halves away from
// zero.
float Round(float value) { return std::nearbyint(value); }
double Round(double value) { return std::nearbyint(value); }

double Round(double value, int decimals) {
    double scale = std::pow(10.0, decimals);
    // When scaling overflows, as for 1e300 with 10 decimals, the value comes back unchanged.
    return std::isfinite(value * scale) ? Round(value * scale) / scale : value;
}

int ToInt(double value) { return Saturate<int>(value); }
int64_t ToInt64(double value) { return Saturate<int64_t>(value); }
int RoundToInt(double value) { return ToInt(Round(value)); }
int FloorToInt(double value) { return ToInt(std::floor(value)); }
int CeilToInt(double value) { return ToInt(std::ceil(value)); }

float Distance(Vector2 a, Vector2 b) { return Magnitude(a - b); }
float Distance(Vector3 a, Vector3 b) { return Magnitude(a - b); }
Vector2 Normalized(Vector2 vector) { return ToVector2(Normalized(ToVector3(vector))); }

Vector3 Normalized(Vector3 vector) {
    float length = Magnitude(vector);
    return length > kVectorEpsilon ? vector / length : kZero3;
}

bool Approximately(Vector2 a, Vector2 b) { return SqrMagnitude(a - b) < kVectorEpsilon * kVectorEpsilon; }
bool Approximately(Vector3 a, Vector3 b) { return SqrMagnitude(a - b) < kVectorEpsilon * kVectorEpsilon; }

Vector2 ClampMagnitude(Vector2 vector, float maxLength) {
    return ToVector2(ClampMagnitude(ToVector3(vector), maxLength));
}

Vector3 ClampMagnitude(Vector3 vector, float maxLength) {
    // An infinite maxLength leaves the vector unchanged, so SmoothDamp can take kInfinity as no
    // speed limit.
    return SqrMagnitude(vector) > maxLength * maxLength ? vector / Magnitude(vector) * maxLength : vector;
}

Vector2 Lerp(Vector2 from, Vector2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
Vector3 Lerp(Vector3 from, Vector3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
Vector4 Lerp(Vector4 from, Vector4 to, float t) { return from + (to - from) * Clamp01(t); }
Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    Vector3 start = Normalized(from);
    Vector3 end = Normalized(to);
    // A zero vector has no direction to turn, so the blend is a straight one.
    if (start == kZero3 || end == kZero3) return Lerp(from, to, t);
    Quaternion turn = AngleAxis(Angle(start, end) * Clamp01(t), TurningAxis(start, end));
    // Halfway from (1, 0, 0) to (0, 3, 0) the direction has turned 45 degrees and the length is 2.
    return turn * start * Lerp(Magnitude(from), Magnitude(to), t);
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return ToVector2(MoveTowards(ToVector3(current), ToVector3(target), maxDistance));
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    float distance = Distance(current, target);
    // The test for zero matters when maxDistance is negative, where equal points would otherwise
    // divide zero by zero.
    return distance == 0 || distance <= maxDistance ? target : current + (target - current) / distance * maxDistance;
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees, float maxLengthChange) {
    Vector3 start = Normalized(current);
    Vector3 end = Normalized(target);
    if (start == kZero3 || end == kZero3) return MoveTowards(current, target, maxLengthChange);
    // The smaller angle stops the turn at the target. A negative maxDegrees turns away from it.
    Quaternion turn = AngleAxis(std::min(Angle(start, end), maxDegrees), TurningAxis(start, end));
    return turn * start * MoveTowards(Magnitude(current), Magnitude(target), maxLengthChange);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    Vector3 velocity3 = ToVector3(velocity);
    Vector3 result = SmoothDamp(ToVector3(current), ToVector3(target), velocity3, smoothTime, maxSpeed, deltaTime);
    velocity = ToVector2(velocity3);
    return ToVector2(result);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, kMinSmoothTime);
    float frequency = 2 / smoothTime;
    float decay = std::exp(-frequency * deltaTime);
    // Speed is limited by shortening the distance the spring sees. From 0 to 100 with maxSpeed 10
    // and smoothTime 1, it aims at 10 in this call.
    Vector3 offset = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // This is the exact solution of a critically damped spring, not a step-by-step estimate, so
    // long time steps stay stable. The new velocity must be worked out from the old one before the
    // overshoot test may clear it.
    Vector3 drift = (velocity + offset * frequency) * deltaTime;
    velocity = (velocity - drift * frequency) * decay;
    Vector3 result = current - offset + (offset + drift) * decay;
    // Positive when the result lies beyond the target as seen from the start. The spring then
    // stops there with no velocity left to carry it on.
    bool overshot = Dot(target - current, result - target) > 0;
    if (!overshot) return result;
    velocity = kZero3;
    return target;
}

float Angle(Vector2 from, Vector2 to) { return Angle(ToVector3(from), ToVector3(to)); }

float Angle(Vector3 from, Vector3 to) {
    if (SqrMagnitude(from) * SqrMagnitude(to) < 1e-30f) return 0;
    // Unlike an arc cosine, this stays accurate near 0 and 180 degrees, and the vectors need not
    // have unit length.
    return std::atan2(Magnitude(Cross(from, to)), Dot(from, to)) * kRadToDeg;
}

float SignedAngle(Vector2 from, Vector2 to) { return SignedAngle(ToVector3(from), ToVector3(to), kForward); }
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Vector3 Project(Vector3 vector, Vector3 onto) {
    float sqrLength = SqrMagnitude(onto);
    // Dividing by the squared length lets `onto` have any length. A zero one gives zero, so
    // ProjectOnPlane then returns its vector unchanged.
    return sqrLength == 0 ? kZero3 : onto * (Dot(vector, onto) / sqrLength);
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal) { return vector - Project(vector, planeNormal); }
// glm::reflect does not normalise, so the normal must have unit length.
Vector2 Reflect(Vector2 direction, Vector2 normal) { return glm::reflect(direction, normal); }
Vector3 Reflect(Vector3 direction, Vector3 normal) { return glm::reflect(direction, normal); }

Quaternion Euler(float x, float y, float z) {
    return glm::angleAxis(y * kDegToRad, kUp) * glm::angleAxis(x * kDegToRad, kRight) *
           glm::angleAxis(z * kDegToRad, kForward);
}

Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }

Vector3 EulerAngles(Quaternion rotation) {
    constexpr double kGimbalLock = 1e-4;
    // The columns are the turned x, y and z axes. The formulas below hold only for the turning
    // order used in Euler.
    glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    // This is the cosine of x and never negative, so x stays within 90 degrees of level: a pitch
    // of 100 comes back as 80, with y and z each turned by 180.
    double level = std::hypot(forward.x, forward.z);
    float x = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, y and z turn about the same line; y takes all of it.
    if (level < kGimbalLock) return {x, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    return {x, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == kZero3 ? kIdentity : glm::angleAxis(degrees * kDegToRad, axis);
}

void ToAngleAxis(Quaternion rotation, float& degrees, Vector3& axis) {
    Vector3 imaginary(rotation.x, rotation.y, rotation.z);
    float sine = Magnitude(imaginary);
    // The sine is never negative, so the angle lies in [0, 360].
    degrees = 2 * std::atan2(sine, rotation.w) * kRadToDeg;
    axis = sine > 0 ? imaginary / sine : kRight;
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == kZero3) return kIdentity;
    Vector3 right = Normalized(Cross(up, forward));
    // With `up` zero or along `forward` there is no sideways axis, so any turn that reaches
    // `forward` is taken.
    if (right == kZero3) return FromToRotation(kForward, forward);
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    // If either vector is zero the angle is 0 and the result is the identity.
    return AngleAxis(Angle(from, to), TurningAxis(from, to));
}

// The conjugate is the inverse only for a unit quaternion.
Quaternion Inverse(Quaternion rotation) { return glm::conjugate(rotation); }
Quaternion Normalized(Quaternion rotation) { return glm::normalize(rotation); }

float Angle(Quaternion a, Quaternion b) {
    Quaternion turn = b * Inverse(a);
    // q and -q are the same rotation; dropping the sign of w gives the shorter turn, at most 180
    // degrees.
    return 2 * std::atan2(Magnitude(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

bool Approximately(Quaternion a, Quaternion b) { return std::abs(glm::dot(a, b)) > 1 - 1e-6f; }

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    // Flipping the sign of `to` when the dot product is negative blends along the shorter way.
    return Normalized(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) { return Normalized(glm::slerp(from, to, t)); }

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation is the same as scaling before rotating.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

Matrix4 Inverse(const Matrix4& matrix) { return glm::inverse(matrix); }
// The fourth component, 1 here and 0 for vectors, decides whether the translation applies.
Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) { return Vector3(matrix * Vector4(point, 1)); }
Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector) { return Vector3(matrix * Vector4(vector, 0)); }

}  // namespace engine
