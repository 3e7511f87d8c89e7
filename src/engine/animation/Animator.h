#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

class DueEvents;
class PoseBlender;

/// A state or a parameter, given by its name or by `Animator::StringToHash` of it.
struct AnimatorId {
    AnimatorId(int hashed) : hash(hashed) {}
    AnimatorId(std::string_view name);
    AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    int hash;
};

struct AnimatorStateInfo {
    bool IsName(AnimatorId name) const { return name.hash == nameHash; }

    int nameHash = 0;
    float normalizedTime = 0;  // grows past 1, also when the clip does not loop
    float length = 0;          // seconds
};

/// A state machine whose states play clips, on bones or on the objects of a screen. It advances between the update and
/// late-update hooks. Deactivating its object takes it back to the first state with every parameter cleared; disabling
/// the component only freezes it. A parameter or state that the controller lacks is ignored.
class Animator : public Component {
public:
    static int StringToHash(std::string_view name) { return AnimatorId(name).hash; }

    const Ref<AnimatorController>& Controller() const { return m_controller; }
    void SetController(Ref<AnimatorController> controller);

    /// A trigger stays set until a transition uses it.
    void SetTrigger(AnimatorId parameter) { SetFloat(parameter, 1); }
    void ResetTrigger(AnimatorId parameter) { SetFloat(parameter, 0); }
    void SetBool(AnimatorId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetInteger(AnimatorId parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(AnimatorId parameter, float value);
    bool GetBool(AnimatorId parameter) const { return GetFloat(parameter) != 0; }
    int GetInteger(AnimatorId parameter) const { return static_cast<int>(GetFloat(parameter)); }
    float GetFloat(AnimatorId parameter) const;

    /// Jumps to a state. Without a time, the state that it is in already goes on where it is.
    void Play(AnimatorId state, std::optional<float> normalizedTime = std::nullopt);
    /// Goes back to the first state, with every parameter cleared.
    void Restart();

    /// During a transition, the state that is being left.
    AnimatorStateInfo CurrentState() const;
    bool IsInTransition() const { return m_next.has_value(); }

    /// Throws `ContentError` when a state's clip is missing, or has tracks of which none finds its target.
    void CheckClips() const;

    /// The frame does this for every enabled animator.
    void Advance(float deltaTime);

    float speed = 1;
    /// Runs on real time, as a screen shown over the paused game must.
    bool unscaledTime = false;

private:
    struct Playhead {
        int state = 0;
        float time = 0;
    };

    struct BoundState {
        Ref<AnimationClip> clip;
        int boundAs = 0;
        std::vector<Ref<AnimatorStateBehaviour>> behaviours;
    };

    void OnEnable() override;
    void OnDisable() override;

    bool Prepare();
    Ref<AnimationClip> ClipOf(const AnimatorController::State& state) const;
    float LengthOf(int state) const;
    void Advance(Playhead& playhead, float seconds, DueEvents& events) const;
    const AnimatorController::Transition* DueTransition() const;
    bool IsDue(const AnimatorController::Transition& transition) const;
    void Take(const AnimatorController::Transition& transition);
    void Enter(Playhead playhead);
    void Leave();
    void Notify(int state, void (AnimatorStateBehaviour::*hook)(Animator&));
    void Pose();

    Ref<AnimatorController> m_controller;

    Ref<PoseBlender> m_blender;
    std::vector<BoundState> m_states;
    std::vector<float> m_values;  // by parameter
    Playhead m_current;
    std::optional<Playhead> m_next;
    float m_fadeElapsed = 0;
    float m_fadeLength = 0;
    bool m_entered = false;
    bool m_listed = false;

    REGISTERED(Animator, Component);
};

}  // namespace engine
