/*
 * Evaluates keyed curves and colour gradients by binary search for the keys on either side of a
 * time. This needs the keys in time order, so the constructors sort them and AddKey inserts in
 * place. A curve first wraps the time into its range and then blends with a cubic; a gradient
 * blends linearly.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace engine {
namespace {

// The slopes are multiplied by the span to fit t, which runs from 0 to 1. At t = 1 the slope terms
// cancel and leave exactly the rise, so pieces meet at their keys. The caller guarantees a span
// above zero.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    // A step holds the earlier value until the next key; infinity must not reach the arithmetic
    // below, where it could give NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    float span = to.time - from.time;
    float t = (time - from.time) / span;
    float rise = to.value - from.value;
    float leaving = from.outTangent * span;
    float arriving = to.inTangent * span;
    return from.value + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    // Keys at the same time keep their given order, which makes a jump: the first ends the piece
    // before it, and the last supplies the value at that time.
    std::ranges::stable_sort(m_keys, {}, &Keyframe::time);
}

Curve Curve::Constant(float value) { return Curve({{0, value}, {1, value}}); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Polyline({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The slopes default to 0, so the curve leaves and arrives flat.
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Polyline(std::vector<Keyframe> keys) {
    Curve curve(std::move(keys));
    for (size_t i = 1; i < curve.m_keys.size(); ++i) {
        Keyframe& from = curve.m_keys[i - 1];
        Keyframe& to = curve.m_keys[i];
        // Keys that share a time would divide by zero, so the slope between them is 0.
        from.outTangent = to.inTangent = to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
    }
    return curve;
}

Curve Curve::Smooth(std::vector<Keyframe> keys) {
    Curve curve = Polyline(std::move(keys));
    // The end keys have a neighbour on one side only and keep their straight-line slope.
    for (size_t i = 1; i + 1 < curve.m_keys.size(); ++i) {
        Keyframe& key = curve.m_keys[i];
        // The harmonic mean of the two slopes, and flat at a peak, keeps each piece between its keys.
        float product = key.inTangent * key.outTangent;
        // Slopes 1 and 3 give 2 * 3 / 4 = 1.5. A positive product means that both have the same
        // sign, so their sum cannot be zero.
        key.inTangent = key.outTangent = product > 0 ? 2 * product / (key.inTangent + key.outTangent) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (Empty()) return 0;
    float start = m_keys.front().time;
    if (time < start || time > EndTime()) {
        // With keys from 0 to 2, time 5 loops to 1, and time 3 ping-pongs back to 1. Clamp leaves
        // the time alone, and the end checks below return the first or last value.
        if (m_wrap == CurveWrap::Loop) time = start + Repeat(time - start, EndTime() - start);
        if (m_wrap == CurveWrap::PingPong) time = start + PingPong(time - start, EndTime() - start);
    }
    auto next = std::ranges::upper_bound(m_keys, time, {}, &Keyframe::time);
    if (next == m_keys.begin()) return next->value;
    if (next == m_keys.end()) return m_keys.back().value;
    return Hermite(next[-1], *next, time);
}

int Curve::AddKey(Keyframe key) {
    // The first key that is not earlier is either the duplicate to refuse or the place that keeps
    // the order.
    auto place = std::ranges::lower_bound(m_keys, key.time, {}, &Keyframe::time);
    if (place != m_keys.end() && place->time == key.time) return -1;
    auto index = static_cast<int>(place - m_keys.begin());
    m_keys.insert(place, key);
    return index;
}

Gradient::Gradient(std::vector<GradientKey> keys) : m_keys(std::move(keys)) {
    std::ranges::stable_sort(m_keys, {}, &GradientKey::time);
}

Gradient::Gradient(Color start, Color end) : m_keys{{0, start}, {1, end}} {}

Color Gradient::Evaluate(float time) const {
    if (m_keys.empty()) return Color::kWhite;
    auto next = std::ranges::upper_bound(m_keys, time, {}, &GradientKey::time);
    if (next == m_keys.begin()) return next->color;
    if (next == m_keys.end()) return m_keys.back().color;
    // The search puts the time at or after the left key and strictly before the right one, so the
    // two times differ here.
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace engine
