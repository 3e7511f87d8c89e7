/*
 * Gathers weighted clip samples in one channel per animated target, then writes them out. `Mix`
 * and `Overlay` add to the channels, and `Apply` fills what is missing from the rest pose, writes,
 * and empties the sums for the next frame.
 */
#include "engine/animation/PoseBlender.h"

#include <algorithm>

namespace engine {
namespace {

// Relative rotations multiply onto the rest, offsets add to it, and the remaining kinds scale it,
// so there 1 changes nothing.
Vector4 OnTopOf(const Vector4& rest, const Vector4& value, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Rotation: return Packed(Unpacked(rest) * Unpacked(value));
        case AnimatedProperty::Position:
        case AnimatedProperty::AnchoredPosition:
        case AnimatedProperty::Size: return rest + value;
        default: return rest * value;
    }
}

}  // namespace

PoseBlender::PoseBlender(Handle<Transform> root) : m_root(std::move(root)) {}

int PoseBlender::Bind(Ref<AnimationClip> clip) {
    BoundClip& bound = m_clips.emplace_back(BoundClip{std::move(clip), {}});
    bound.tracks.reserve(bound.clip->tracks.size());
    for (const AnimationTrack& track : bound.clip->tracks) {
        const std::optional<AnimatedValue> target = AnimatedValue::Find(m_root, track);
        if (!target || track.values.empty()) continue;
        // Clips that drive the same target share a channel, so they blend with each other. The
        // rest value is the one read when the first of them was bound.
        const size_t channel = std::ranges::find(m_channels, *target, &Channel::target) - m_channels.begin();
        if (channel == m_channels.size()) m_channels.push_back({*target, target->Read(), target->Read()});
        // The pointer relies on `BoundClip` holding the clip and on its tracks staying in place.
        bound.tracks.push_back({&track, channel});
    }
    return static_cast<int>(m_clips.size()) - 1;
}

void PoseBlender::Mix(int clip, float time, float weight) { Add(clip, time, weight, 1); }

// Fades what is there by the rest of the weight: 10 at weight 1, covered by 20 at 0.25, gives
// 12.5, still at weight 1.
void PoseBlender::Overlay(int clip, float time, float weight) { Add(clip, time, weight, 1 - weight); }

void PoseBlender::Add(int clip, float time, float weight, float kept) {
    if (weight <= 0) return;
    for (const auto& [track, index] : m_clips[clip].tracks) {
        Channel& channel = m_channels[index];
        Vector4 value = track->Evaluate(time);
        if (track->relative) value = OnTopOf(channel.rest, value, track->property);
        channel.sum = channel.sum * kept + Aligned(track->property, value, channel.sum) * weight;
        channel.weight = channel.weight * kept + weight;
    }
}

void PoseBlender::Hold() {
    for (Channel& channel : m_channels) channel.held = channel.target.Read();
}

// By index, and without touching a channel after its write: switching an object on runs hooks, which may bind more.
void PoseBlender::Apply(float heldWeight) {
    for (size_t i = 0; i < m_channels.size(); ++i) {
        Channel& channel = m_channels[i];
        // `wasDriven` lets a channel through once more after its last sample, which writes the
        // rest value back.
        if (channel.weight == 0 && !channel.wasDriven) continue;
        const AnimatedProperty property = channel.target.Property();
        // The missing weight comes from the rest: a sample of 10 at 0.25 over a rest of 4 gives
        // 2.5 + 3 = 5.5.
        Vector4 value = channel.sum + Aligned(property, channel.rest, channel.sum) * (1 - channel.weight);
        if (heldWeight > 0) value += (Aligned(property, channel.held, value) - value) * heldWeight;
        channel.wasDriven = channel.weight > 0 || heldWeight > 0;
        // Reset before the write, since hooks run by it may already use the blender.
        channel.sum = Vector4(0);
        channel.weight = 0;
        channel.target.Write(value);
    }
}

}  // namespace engine
