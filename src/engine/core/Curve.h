#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A point of a Curve, with the slopes at which the curve arrives and leaves. An infinite slope makes a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// What a Curve does before its first key and after its last.
enum class CurveWrap { Clamp, Loop, PingPong };

/// A function of one number, made of cubic pieces between keys. With no keys it is 0 everywhere.
class Curve {
public:
    Curve() = default;
    /// Sorts the keys by time and keeps their slopes.
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    /// Straight lines through the keys, whose own slopes are ignored.
    static Curve Polyline(std::vector<Keyframe> keys);
    /// A smooth line through the keys that never overshoots them. Their own slopes are ignored.
    static Curve Smooth(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    /// Returns the key's index, or -1 (adding nothing) when there is a key at that time already.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return m_keys; }
    bool Empty() const { return m_keys.empty(); }
    /// The time of the last key, or 0.
    float EndTime() const { return Empty() ? 0 : m_keys.back().time; }
    CurveWrap Wrap() const { return m_wrap; }
    void SetWrap(CurveWrap wrap) { m_wrap = wrap; }
    bool operator==(const Curve&) const = default;

private:
    std::vector<Keyframe> m_keys;
    CurveWrap m_wrap = CurveWrap::Clamp;
};

struct GradientKey {
    float time = 0;
    Color color;

    bool operator==(const GradientKey&) const = default;
};

/// Colours blended along a line and held beyond its ends. With no keys it is white.
class Gradient {
public:
    Gradient() = default;
    /// Sorts the keys by time.
    explicit Gradient(std::vector<GradientKey> keys);
    Gradient(Color start, Color end);

    Color Evaluate(float time) const;
    const std::vector<GradientKey>& Keys() const { return m_keys; }
    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientKey> m_keys;
};

}  // namespace engine
