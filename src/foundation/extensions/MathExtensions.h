#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace Tarvo::MathExtensions {

inline constexpr int BytesToMegabytes = 1'048'576;

/// These give 0 for a divisor of 0.
inline float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }
inline float SafeDivide(int a, int b) { return SafeDivide(static_cast<float>(a), static_cast<float>(b)); }
inline double SafeDivide(int64_t a, int64_t b) { return b == 0 ? 0 : static_cast<double>(a) / static_cast<double>(b); }
inline double FromBytesToMegabytes(int64_t bytes) { return static_cast<double>(bytes) / BytesToMegabytes; }

/// Into [min, max], both included. Crossed limits always give `max`.
inline int Wrap(int value, int min, int max) {
    int64_t low = std::min(min, max);
    int64_t count = max - low + 1;
    return static_cast<int>(low + ((value - low) % count + count) % count);
}
inline int Wrap(int value, int max) { return Wrap(value, 0, max); }

/// The epsilon is the smallest float, so these are in effect exact.
inline bool AreEpsilonEquals(float a, float b) { return std::abs(a - b) < engine::kFloatEpsilon; }
inline bool AreEpsilonEquals(double a, double b) { return std::abs(a - b) < engine::kFloatEpsilon; }
inline bool IsEpsilonEqualsZero(float a) { return AreEpsilonEquals(a, 0.0f); }

inline int Clamp(int value, int min, int max) { return engine::Clamp(value, min, max); }

/// How far `current` has come, in [0, 1]. The int form counts 0 of 0 as complete.
inline float GetNormalizedFactor(int current, int max) {
    return current == max ? 1 : SafeDivide(Clamp(current, 0, max), max);
}
inline float GetNormalizedFactor(float current, float min, float max) {
    return SafeDivide(engine::Clamp(current, min, max) - min, max - min);
}
inline float GetNormalizedFactor(float current, float max) { return GetNormalizedFactor(current, 0, max); }

inline float Hypotenuse(float a, float b) { return std::sqrt(a * a + b * b); }
inline int Summation1ToN(int n) { return static_cast<int>(n * (n + int64_t{1}) / 2); }
inline engine::Vector2 GetDirectionFromAngle(float angleDegrees) {
    return {std::cos(angleDegrees * engine::kDegToRad), std::sin(angleDegrees * engine::kDegToRad)};
}
inline float GetAngleFromDirection(engine::Vector2 direction) {
    return std::atan2(direction.y, direction.x) * engine::kRadToDeg;
}
inline int64_t CeilToLong(float v) { return engine::ToInt64(std::ceil(v)); }
inline int64_t Max(int64_t a, int64_t b) { return std::max(a, b); }
/// Does not clamp `t`.
inline double Lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace Tarvo::MathExtensions
