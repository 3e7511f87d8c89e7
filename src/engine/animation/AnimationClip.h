#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace engine {

class Data;

/// What a clip does at its end. Once stops playing; ClampForever holds the last pose and keeps playing.
ENUM(WrapMode, Once, Loop, PingPong, ClampForever);

/// What a track drives. The first three are the local pose of a bone; the rest are for effects and screens.
enum class AnimatedProperty {
    Position,
    Rotation,
    Scale,
    Active,            // the object is on while x > 0.5
    Alpha,             // of the object's canvas group, or else of its graphic
    Color,             // of its graphic
    AnchoredPosition,  // of its rectangle
    Size,              // of its rectangle
};

struct AnimationKey {
    float time = 0;  // seconds
    Vector4 value;   // a rotation is a quaternion as (x, y, z, w)
};

/// The keys of one property of one object, in order of time. Values between keys are interpolated linearly (rotations
/// the short way round), so give a smooth motion about 16 keys a cycle.
struct AnimationTrack {
    /// A descendant's name at any depth ("Jaw"), a path ("Head/Jaw"), or empty for the animated object itself. A track
    /// whose target does not exist is skipped, so one clip can serve several skeletons.
    std::string target;
    AnimatedProperty property = AnimatedProperty::Position;
    /// The values go on top of the rest pose: positions are added, scales multiplied, rotations are rest * value.
    bool relative = false;
    /// The keys' values, a rotation as a quaternion (x, y, z, w).
    std::vector<Vector4> values;
    /// The keys' times in seconds, one for each value; empty once `ForgetEvenTimes` found them spread evenly from 0 to
    /// `evenSpan`, as a model's sampled clips are.
    std::vector<float> times;
    float evenSpan = 0;
    float evenStepsPerSecond = 0;  // from one key to the next, where the times are forgotten

    void AddKey(float time, const Vector4& value);
    void AddKey(float time, const Vector3& value) { AddKey(time, Vector4(value, 0)); }
    void AddKey(float time, const Quaternion& value);
    /// Lets go of the times where each one is what `KeyTime` works out from its place, so that nothing changes.
    void ForgetEvenTimes();

    size_t KeyCount() const { return values.size(); }
    float KeyTime(size_t key) const;
    Vector4 Evaluate(float time) const;
};

/// Sends the message `function` to the components of the animated object when playback passes `time`.
struct AnimationEvent {
    float time = 0;  // seconds
    std::string function;
    std::optional<int> intParameter;
};

/// A named motion: keyed tracks on named bones, and events. Clips are shared between all who play them, so finish the
/// tracks before the clip is played; events may be added and removed at any time. A property that another clip of the
/// same player drives, and this one does not, goes back to its rest value.
class AnimationClip : public Asset {
public:
    /// The returned reference is good until the next track is added.
    AnimationTrack& AddTrack(std::string target, AnimatedProperty property, bool relative = false);

    /// Where in [0, length] a playback time that may lie outside it falls.
    float WrapTime(float time, WrapMode mode) const;

    float length = 1;  // seconds
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

private:
    void OnFieldsRead() override;

    std::string m_authoredName;
    std::optional<float> m_authoredLength;

    REGISTERED(AnimationClip, Asset);
};

void ReadData(const Data& data, AnimationTrack& track);
void ReadData(const Data& data, AnimationEvent& event);

}  // namespace engine
