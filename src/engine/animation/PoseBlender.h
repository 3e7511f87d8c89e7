#pragma once

#include "engine/animation/AnimatedValue.h"

namespace engine {

inline Vector4 Packed(const Quaternion& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Quaternion Unpacked(const Vector4& value) { return {value.w, value.x, value.y, value.z}; }

/// A quaternion and its negative are the same rotation; this picks the one that blends the short way with `other`.
inline Vector4 Aligned(AnimatedProperty property, const Vector4& value, const Vector4& other) {
    return property == AnimatedProperty::Rotation && glm::dot(value, other) < 0 ? -value : value;
}

/// Adds up weighted samples of clips and writes the result to the objects below one root. It writes only what the
/// sampled clips drive, and puts back to rest, once, what they no longer drive; all else is left to other code.
class PoseBlender : public Object {
public:
    explicit PoseBlender(Handle<Transform> root);

    /// Looks up the clip's targets and notes their present values as the rest pose. Returns the clip's number here.
    int Bind(Ref<AnimationClip> clip);

    /// The weights of a frame's `Mix` calls should add up to 1.
    void Mix(int clip, float time, float weight);
    /// Covers what was mixed so far by `weight`, where the clip has tracks.
    void Overlay(int clip, float time, float weight);
    /// Remembers the present pose, for `Apply` to blend in by `heldWeight`.
    void Hold();
    void Apply(float heldWeight = 0);

private:
    struct Channel {
        AnimatedValue target;
        Vector4 rest, held;
        Vector4 sum{0};
        float weight = 0;
        bool wasDriven = false;
    };

    struct BoundTrack {
        const AnimationTrack* track;
        size_t channel;
    };

    struct BoundClip {
        Ref<AnimationClip> clip;
        std::vector<BoundTrack> tracks;
    };

    void Add(int clip, float time, float weight, float kept);

    Handle<Transform> m_root;
    std::vector<Channel> m_channels;
    std::vector<BoundClip> m_clips;
};

}  // namespace engine
