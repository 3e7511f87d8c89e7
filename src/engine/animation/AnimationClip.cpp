#include "engine/animation/AnimationClip.h"

#include <algorithm>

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

void AnimationTrack::AddKey(float time, const Vector3& value) { keys.push_back({time, Vector4(value, 0)}); }

void AnimationTrack::AddKey(float time, const Quaternion& value) { keys.push_back({time, Packed(value)}); }

Vector4 AnimationTrack::Evaluate(float time) const {
    const AnimationKey* first = keys.data();
    const AnimationKey* last = first + keys.size();
    if (first == last) return {};
    const AnimationKey* after =
        std::upper_bound(first, last, time, [](float at, const AnimationKey& key) { return at < key.time; });
    if (after == first) return first->value;
    const AnimationKey* before = after - 1;
    if (after == last || property == AnimatedProperty::Active) return before->value;
    const float part = (time - before->time) / (after->time - before->time);
    return before->value + (Aligned(property, after->value, before->value) - before->value) * part;
}

AnimationTrack& AnimationClip::AddTrack(std::string target, AnimatedProperty property, bool relative) {
    return tracks.emplace_back(AnimationTrack{std::move(target), property, relative, {}});
}

float AnimationClip::WrapTime(float time, WrapMode mode) const {
    if (length <= 0) return 0;
    if (mode == WrapMode::Loop) return Repeat(time, length);
    if (mode == WrapMode::PingPong) return PingPong(time, length);
    return Clamp(time, 0, length);
}

void AnimationClip::OnFieldsRead() {
    if (!m_authoredName.empty()) SetName(m_authoredName);
    float end = 0;
    for (const AnimationTrack& track : tracks) end = std::max(end, track.keys.empty() ? 0 : track.keys.back().time);
    for (const AnimationEvent& event : events) end = std::max(end, event.time);
    length = m_authoredLength.value_or(end);
    if (!(length >= 0)) throw ContentError("a clip's length cannot be negative");
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
}

}  // namespace engine
