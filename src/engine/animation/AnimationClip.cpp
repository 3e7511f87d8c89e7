/*
 * Stores a clip's keys and works out a track's value at a given time. Key times are either listed
 * in `times` or, when that is empty, computed from evenSpan; KeyTime, AddKey and Evaluate handle
 * both forms. ForgetEvenTimes moves a track from the first form to the second, and AddKey moves it
 * back. WrapTime brings a playback time into the clip's range, and OnFieldsRead settles name,
 * length and event order after loading.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <bit>

#include "engine/animation/PoseBlender.h"
#include "engine/core/Errors.h"
#include "engine/core/Register.h"

namespace engine {

REGISTER(AnimationClip) {
    FIELD_AS(m_authoredName, "name");
    FIELD_AS(m_authoredLength, "length");
    FIELD(wrapMode);
    FIELD(tracks);
    FIELD(events);
}

// Keys must be added in order of time, as nothing here sorts them. Forgotten times are written out
// first so that times and values stay paired, and into a separate vector because KeyTime computes
// them only while `times` is empty.
void AnimationTrack::AddKey(float time, const Vector4& value) {
    if (times.size() < values.size()) {  // forgotten, since they were even
        std::vector<float> all(values.size());
        for (size_t key = 0; key < all.size(); ++key) all[key] = KeyTime(key);
        times = std::move(all);
    }
    times.push_back(time);
    values.push_back(value);
}

void AnimationTrack::AddKey(float time, const Quaternion& value) { AddKey(time, Packed(value)); }

float AnimationTrack::KeyTime(size_t key) const {
    if (!times.empty()) return times[key];
    // Needs at least two values, or it divides by zero; ForgetEvenTimes leaves shorter tracks
    // alone. With a span of 2 and five keys, key 3 is at 2 * 3 / 4 = 1.5.
    return evenSpan * static_cast<float>(key) / static_cast<float>(values.size() - 1);
}

void AnimationTrack::ForgetEvenTimes() {
    if (times.size() < 2) return;
    const std::vector<float> kept = std::exchange(times, {});
    evenSpan = kept.back();
    evenStepsPerSecond = static_cast<float>(kept.size() - 1) / evenSpan;
    for (size_t key = 0; key < kept.size(); ++key) {
        // KeyTime computes here because `times` was emptied above. Comparing bits is stricter than
        // ==, which takes -0 and 0 as equal. One mismatch restores the whole list: 0, 0.5, 1 is
        // forgotten, but 0, 0.4, 1 is kept.
        if (std::bit_cast<uint32_t>(KeyTime(key)) != std::bit_cast<uint32_t>(kept[key])) {
            times = kept;
            evenSpan = evenStepsPerSecond = 0;
            return;
        }
    }
}

Vector4 AnimationTrack::Evaluate(float time) const {
    const size_t count = values.size();
    if (count == 0) return {};
    // The first key later than `time`, and the times of it and of the key before. Keys spread evenly are found from
    // where `time` falls among them, and the others by halving; each way gives the key that a search of the times
    // would.
    size_t after = 0;
    float previous = 0, next = 0;
    if (times.empty()) {
        const float steps = static_cast<float>(count - 1);
        const auto at = [&](size_t key) { return evenSpan * static_cast<float>(key) / steps; };
        const float place = time * evenStepsPerSecond;
        // A first guess: with five keys over 1 second, time 0.6 gives place 2.4 and so key 3,
        // between 0.5 and 0.75. Rounding can put it off by a key, so the loops below step until
        // previous <= time < next.
        after = !(place >= 0) ? 0 : place >= steps ? count : static_cast<size_t>(place) + 1;
        if (after < count) next = at(after);
        while (after < count && !(time < next)) {
            if (++after < count) next = at(after);
        }
        if (after > 0) previous = at(after - 1);
        while (after > 0 && time < previous) {
            next = previous;
            if (--after > 0) previous = at(after - 1);
        }
    } else {
        after = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
        if (after > 0) previous = times[after - 1];
        if (after < count) next = times[after];
    }
    if (after == 0) return values.front();
    const size_t before = after - 1;
    // Past the last key its value holds. Active steps from key to key, since a blend would switch
    // the object midway between them.
    if (after == count || property == AnimatedProperty::Active) return values[before];
    const float part = (time - previous) / (next - previous);
    return values[before] + (Aligned(property, values[after], values[before]) - values[before]) * part;
}

AnimationTrack& AnimationClip::AddTrack(std::string target, AnimatedProperty property, bool relative) {
    return tracks.emplace_back(AnimationTrack{std::move(target), property, relative, {}});
}

// For a length of 2, time 2.5 becomes 0.5 in Loop, 1.5 in PingPong and 2 in the other modes.
float AnimationClip::WrapTime(float time, WrapMode mode) const {
    if (length <= 0) return 0;
    if (mode == WrapMode::Loop) return Repeat(time, length);
    if (mode == WrapMode::PingPong) return PingPong(time, length);
    return Clamp(time, 0, length);
}

void AnimationClip::OnFieldsRead() {
    if (!m_authoredName.empty()) SetName(m_authoredName);
    float end = 0;
    for (const AnimationTrack& track : tracks) {
        // Takes the last key as the latest. Without an authored length, a last key at 1.2 and an
        // event at 1.5 make the clip 1.5 seconds long.
        end = std::max(end, track.values.empty() ? 0 : track.KeyTime(track.KeyCount() - 1));
    }
    for (const AnimationEvent& event : events) end = std::max(end, event.time);
    length = m_authoredLength.value_or(end);
    // Written as a negation so that NaN is refused too.
    if (!(length >= 0)) throw ContentError("a clip's length cannot be negative");
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
}

}  // namespace engine
