/*
 * Holds the two ends of an interval and derives everything else on request. The order of the ends
 * matters to some methods: distance and center give the same answer either way round, but Contains
 * is false for every value when min is above max.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace Tarvo {

/// A tunable interval, with both ends included. Nothing makes `min` the smaller one.
struct Range {
    float min = 0;
    float max = 1;

    Range() = default;
    // In each initializer the outer name is the field and the inner one the parameter.
    Range(float min, float max) : min(min), max(max) {}

    void Set(float newMin, float newMax) { *this = {newMin, newMax}; }
    float distance() const { return std::abs(max - min); }
    float center() const { return min + (max - min) * 0.5f; }
    float GetRandom() const;
    bool Contains(float value) const { return min <= value && value <= max; }
    float Lerp(float delta) const { return engine::Lerp(min, max, delta); }
    float LerpMaxMin(float delta) const { return engine::Lerp(max, min, delta); }
    float InverseLerp(float value) const { return engine::InverseLerp(min, max, value); }
    float Clamp(float value) const { return engine::Clamp(value, min, max); }
    std::string ToString() const;

    Range operator+(float offset) const { return {min + offset, max + offset}; }
    // A negative factor reverses the ends: 1..3 times -1 gives min -1 and max -3.
    Range operator*(float factor) const { return {min * factor, max * factor}; }

    REGISTERED_STRUCT(Range);
};

}  // namespace Tarvo
