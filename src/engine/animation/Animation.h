#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

class DueEvents;
class PoseBlender;

/// Which other clips stop when one is played.
ENUM(PlayMode, StopSameLayer, StopAll);

/// How one player is playing one clip.
class AnimationState : public Object {
public:
    explicit AnimationState(Ref<AnimationClip> clip);

    const Ref<AnimationClip>& Clip() const { return m_clip; }
    const std::string& Name() const { return m_clip->Name(); }
    float Length() const { return m_clip->length; }

    /// The time in lengths of the clip. It grows past 1 in a loop.
    float NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }
    void SetNormalizedTime(float normalized) { time = normalized * Length(); }
    float NormalizedSpeed() const { return Length() > 0 ? speed / Length() : 0; }
    void SetNormalizedSpeed(float normalized) { speed = normalized * Length(); }

    float Weight() const { return m_weight; }
    /// Ends a fade in progress.
    void SetWeight(float weight);

    /// Seconds. A one-shot that has run out stays at the end that it reached until it is played again.
    float time = 0;
    float speed = 1;
    /// Clips of the lowest layer in play share the pose by weight; a higher one is laid over them by its weight.
    int layer = 0;
    WrapMode wrapMode;
    /// Whether it is playing.
    bool enabled = false;

private:
    friend class Animation;

    void Begin();
    void Halt();
    void FadeTo(float weight, float seconds);
    void Advance(float deltaTime, DueEvents& events);
    void Retire();

    Ref<AnimationClip> m_clip;
    float m_weight = 0;
    float m_targetWeight = 0;
    float m_fadeSpeed = 0;  // weight a second; 0 when not fading
    std::optional<float> m_ranOutAt;
    int m_boundAs = 0;
};

/// Plays named clips on the bones below its object. It advances on scaled time between the update and late-update
/// hooks, seen or not, so code that bends a bone does so in LateUpdate. When nothing plays, the pose stays as it is.
class Animation : public Component {
public:
    static constexpr float kDefaultFade = 0.3f;

    /// Replaces a clip of the same name.
    void AddClip(Ref<AnimationClip> clip);
    /// Nothing for an unknown name; so is `State`.
    Ref<AnimationClip> GetClip(std::string_view name) const;
    Ref<AnimationState> State(std::string_view name);
    const std::vector<Ref<AnimationState>>& States();

    /// The default clip: the one that was named, or else the first.
    Ref<AnimationClip> Clip() const;
    void SetClip(Ref<AnimationClip> clip);

    /// Plays at full weight at once. A clip that is playing already goes on where it is. False for an unknown name.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    bool Play();
    /// Fades the clip in, and the others out until they stop.
    bool CrossFade(std::string_view name, float seconds = kDefaultFade, PlayMode mode = PlayMode::StopSameLayer);
    /// Stopping also rewinds.
    void Stop(std::string_view name);
    void Stop();
    void Rewind();

    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;

    /// Poses the bones now, from the clips that are playing.
    void Sample();

    /// The frame does this for every enabled player: moves the clips on, poses the bones, sends the clips' events.
    void Advance(float deltaTime);

    /// The default clip starts when the component is enabled with nothing playing.
    bool playAutomatically = true;

private:
    void OnFieldsRead() override;
    void OnEnable() override;
    void OnDisable() override;

    void MakeStates();
    void AddState(const Ref<AnimationClip>& clip);
    AnimationState* FindState(std::string_view name) const;

    std::vector<Ref<AnimationClip>> m_clips;
    std::vector<Ref<AnimationClip>> m_addedClips;  // apart, so that a template's clips join its model's
    std::string m_defaultClip;

    std::vector<Ref<AnimationState>> m_states;
    Ref<PoseBlender> m_blender;
    float m_heldWeight = 0;  // of the pose that a cross-fade started from when no clip was playing
    float m_heldFadeSpeed = 0;
    bool m_listed = false;

    REGISTERED(Animation, Component);
};

}  // namespace engine
