/*
 * Small helpers that round floats, spread them into vectors and remap them between ranges. They
 * are plain arithmetic without shared state, and none of them clamps, so input outside the
 * expected range gives output outside it too.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/TimeSpan.h"

namespace Tarvo::FloatExtensions {

// Both ends count. The result is false for NaN and when the limits are crossed.
inline bool IsBetween(float v, float minIncluding, float maxIncluding) {
    return minIncluding <= v && v <= maxIncluding;
}
inline engine::TimeSpan ToSeconds(float v) { return engine::TimeSpan::FromSeconds(v); }
/// Keeps the sign.
inline float GetDecimals(float v) { return std::fmod(v, 1.0f); }
// The int conversions differ below zero: -1.5 has floor -2 but ceiling -1.
inline int ToIntFloor(float v) { return engine::FloorToInt(v); }
inline int ToIntCeil(float v) { return engine::CeilToInt(v); }
inline int ToIntRounded(float v) { return engine::RoundToInt(v); }
inline int ToIntTruncated(float v) { return engine::ToInt(v); }
inline engine::Vector3 ToVector3(float v) { return {v, v, v}; }
inline engine::Vector2 ToVector2(float v) { return {v, v}; }
// The suffix names the axis that takes `v`; the other argument fills the remaining axis.
inline engine::Vector2 ToVector2X(float v, float y) { return {v, y}; }
inline engine::Vector2 ToVector2Y(float v, float x) { return {x, v}; }
inline float Round(float v, int decimals) { return static_cast<float>(engine::Round(v, decimals)); }
inline float Abs(float v) { return std::abs(v); }
inline float NormalizedToPercentage(float v, int decimals) { return Round(v * 100, decimals); }
std::string ToPercentageString(float v);
std::string NormalizedToPercentageString(float v, int decimals);
// Maps 0 to 1 onto -1 to 1, so 0.25 gives -0.5; the inverted form gives 0.5.
inline float FromNormalizedRangeToSignedRange(float v) { return 2 * v - 1; }
inline float FromNormalizedRangeToInvertedSignedRange(float v) { return 1 - 2 * v; }
/// 0 at 0 and at either end, 1 at 0.5 and -1 at -0.5.
float FromNormalizedRangeToBouncingSignedRange(float v);
// 1 stays where it is, and 0.25 becomes 1.75.
inline float MirrorAround1(float v) { return 2 - v; }

}  // namespace Tarvo::FloatExtensions
