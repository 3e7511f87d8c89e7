#pragma once

#include <cmath>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <type_traits>

/// Numbers, vectors and rotations. Space is left-handed: x right, y up, z forward. Angles are in degrees.
/// Vectors start as zero, quaternions and matrices as the identity. A Quaternion is constructed as (w, x, y, z).
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kFloatMax = std::numeric_limits<float>::max();
inline constexpr float kFloatEpsilon = std::numeric_limits<float>::denorm_min();  // the smallest float above zero
inline constexpr int kIntMax = std::numeric_limits<int>::max();
inline constexpr int kIntMin = std::numeric_limits<int>::min();

inline constexpr Vector3 kZero3{0, 0, 0};
inline constexpr Vector3 kOne3{1, 1, 1};
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kLeft{-1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kDown{0, -1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kBack{0, 0, -1};
inline constexpr Vector2 kZero2{0, 0};
inline constexpr Vector2 kOne2{1, 1};
inline constexpr Vector2 kRight2{1, 0};
inline constexpr Vector2 kLeft2{-1, 0};
inline constexpr Vector2 kUp2{0, 1};
inline constexpr Vector2 kDown2{0, -1};
inline constexpr Quaternion kIdentity{1, 0, 0, 0};

/// Unlike std::clamp, tolerates `low > high`: the lower limit is tried first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
/// 1 for zero and above, else -1.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
/// Every Lerp and Slerp clamps `t` to [0, 1] unless its name says otherwise.
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// A critically damped spring that never overshoots. `velocity` carries its state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
/// Wraps into [0, length], also for negative values.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
/// Equal but for rounding: within a millionth of the larger one.
bool Approximately(float a, float b);
/// Smooth repeatable noise, in about [0, 1].
float PerlinNoise(float x, float y);

/// Halves go to the even neighbour.
float Round(float value);
double Round(double value);
double Round(double value, int decimals);
/// Cuts towards zero. NaN gives 0, and a value out of range the nearest limit.
int ToInt(double value);
int64_t ToInt64(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

inline float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float SqrMagnitude(Vector2 vector) { return Dot(vector, vector); }
inline float SqrMagnitude(Vector3 vector) { return Dot(vector, vector); }
inline float Magnitude(Vector2 vector) { return std::sqrt(SqrMagnitude(vector)); }
inline float Magnitude(Vector3 vector) { return std::sqrt(SqrMagnitude(vector)); }
inline Vector2 ToVector2(Vector3 vector) { return {vector.x, vector.y}; }
inline Vector3 ToVector3(Vector2 vector, float z = 0) { return {vector.x, vector.y, z}; }
float Distance(Vector2 a, Vector2 b);
float Distance(Vector3 a, Vector3 b);
/// Zero for a vector no longer than 1e-5.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
/// Closer than 1e-5. The `==` of vectors is exact.
bool Approximately(Vector2 a, Vector2 b);
bool Approximately(Vector3 a, Vector3 b);
Vector2 ClampMagnitude(Vector2 vector, float maxLength);
Vector3 ClampMagnitude(Vector3 vector, float maxLength);
Vector2 Lerp(Vector2 from, Vector2 to, float t);
Vector3 Lerp(Vector3 from, Vector3 to, float t);
Vector4 Lerp(Vector4 from, Vector4 to, float t);
Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t);
Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t);
/// Turns the direction evenly and blends the length.
Vector3 Slerp(Vector3 from, Vector3 to, float t);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees, float maxLengthChange);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);
/// In [0, 180]; 0 when either vector is zero.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);
/// Positive when the turn is counter-clockwise.
float SignedAngle(Vector2 from, Vector2 to);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
Vector3 Project(Vector3 vector, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
Vector2 Reflect(Vector2 direction, Vector2 normal);
Vector3 Reflect(Vector3 direction, Vector3 normal);

/// Turns about z, then x, then y. `rotation * vector` applies a rotation; in `a * b`, b acts first.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(Vector3 angles);
/// Each angle in [0, 360).
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
void ToAngleAxis(Quaternion rotation, float& degrees, Vector3& axis);
/// Points +z along `forward`. The identity for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Inverse(Quaternion rotation);
Quaternion Normalized(Quaternion rotation);
float Angle(Quaternion a, Quaternion b);
bool Approximately(Quaternion a, Quaternion b);
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

/// Scales, then rotates, then moves.
Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
Matrix4 Inverse(const Matrix4& matrix);
/// For affine matrices: there is no perspective division.
Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point);
Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector);

}  // namespace engine
