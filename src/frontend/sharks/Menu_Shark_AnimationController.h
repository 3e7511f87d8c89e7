#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Animation;
class AnimationState;
class Renderer;
}  // namespace engine

/// Switches the effects of the evolved vevarara's showcase, when its clip says so.
class VevararaEvolvedMenuAnimEvents : public Component {
public:
    void EnableEffects(bool enable);
    void EnableEffects(int enable) { EnableEffects(enable != 0); }

private:
    void Start() override { EnableEffects(false); }

    Handle<Renderer> m_renderer;
    std::vector<Handle<GameObject>> m_vfx;

    REGISTERED(VevararaEvolvedMenuAnimEvents, Component);
};

/// Lets a menu shark swim, and show off with one of its moves from time to time.
class Menu_Shark_AnimationController : public Component {
public:
    CLASS_ENUM(State, Idle, Selection);

    struct SelectAnimations {
        std::string m_selectAnimationName;
        float m_duration = 0;  // seconds; 0 lasts until the clip stops

        REGISTERED_STRUCT(SelectAnimations);
    };

    /// A message that a clip sends while this shark exists.
    struct AnimEventData {
        void InitTimer(Animation& player);
        void RemoveAnimEvents(Animation& player) const;

        std::string m_animName;
        float m_timePercent = 0;
        float m_timeValue = 0;
        std::string m_function;
        int m_param = 0;

        REGISTERED_STRUCT(AnimEventData);
    };

    State m_state = State::Idle;

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Enter(State state, const std::string& clip, float fadeSeconds);

    Handle<Animation> m_anim;
    float m_idleTime = 10;
    float m_timer = 0;
    std::vector<SelectAnimations> m_selectAnimations;
    std::string m_swimAnimName;
    SelectAnimations m_currentAnim;
    Ref<AnimationState> m_animState;
    Handle<VevararaEvolvedMenuAnimEvents> m_animEvents;
    std::vector<AnimEventData> m_events;

    REGISTERED(Menu_Shark_AnimationController, Component);
};
