#pragma once

#include <array>

#include "foundation/Prelude.h"

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

/// Plays a creature's or a shark's clips. Code asks for a slot, and content maps each slot to a clip, a speed and timed
/// events. The state says what was last asked for and never changes by itself: the owner reads `isFinished` or
/// `loopedThisFrame` and plays the next thing. Asking for the clip that is playing does not restart it.
class AnimControl : public Component {
public:
    CLASS_ENUM(State, none, swim, idle, attack, die, hitReact, shake, turn, beached, fall, shoot, transform, wade, lay,
               boatCrush, saw, whip, roar);
    CLASS_ENUM(UpdateType, none = -1, simpleOneShot, simpleLoop, transitionToOneShot, transitionToLoop, custom);
    CLASS_ENUM(AnimID, none = -1, swim, fastSwim, idle, attack, die, hitReact, shake, horizontalTurn, verticalTurn,
               wade, walk, transitionSwimToWade, panicSwim, transitionWadeToSwim, transitionWadeToWalk, beached,
               beachedDeath, puffedSwim, custom0, custom1, custom2, custom3, fall, custom4, custom5, custom6, custom7,
               shoot, run, custom8, custom9, fly, transform, numAnimIDs);
    CLASS_ENUM(InitialState, none, swim, idle, fakeSwim);
    CLASS_ENUM(TurnType, horizontal, vertical);
    CLASS_ENUM(AnimEvent, none, damage, shoot, sound, miscFX);

    /// The argument of the message "OnAnimEvent".
    struct AnimEventData {
        float time = 0;  // seconds into the clip
        AnimEvent animEvent = AnimEvent::none;
        float userData = 0;

        REGISTERED_STRUCT(AnimEventData);
    };

    struct AvailableAnim {
        std::string name;
        AnimID id = AnimID::none;
        std::vector<AnimEventData> animEvents;
        float speed = 1;

        REGISTERED_STRUCT(AvailableAnim);
    };

    /// As a blend time, stands for `m_defaultBlendTime`.
    static constexpr float kDefaultBlend = -1;
    static constexpr float m_maxLayer1Weight = 0.9999f;

    State state() const { return m_state; }
    bool isFinished() const { return m_isFinished; }
    bool loopedThisFrame() const { return m_loopedThisFrame; }
    int loopCount() const { return m_loopCount; }
    TurnType turnType() const { return m_turnType; }
    bool hasTurn() const { return m_hasTurn; }
    bool hasVerticalTurn() const { return m_hasVerticalTurn; }
    bool hasFastSwim() const { return m_hasFastSwim; }
    bool isInTransition() const;
    const Handle<Transform>& rootBone() const { return m_rootBone; }
    const Handle<Animation>& Anim() const { return m_anim; }
    bool disableBlending() const { return m_disableBlending; }
    /// Blending cannot be switched on again.
    void SetDisableBlending(bool /*value*/) { m_disableBlending = true; }

    virtual void PlaySwim(float fastSwimBlend = 0);
    virtual void PlayWalk(bool standup);
    virtual void PlayWade();
    virtual void PlayFastSwim();
    virtual void PlayIdle();
    virtual void PlayAttack(float blendTime = 0);
    virtual void PlayDie(bool beached);
    virtual void PlayHitReact();
    virtual void PlayShake();
    virtual void PlayTurn(TurnType reqTurnType);
    virtual void PlayBeached();
    virtual void PlayFall();
    virtual void PlayShoot(float blendTime);
    void PlayFly();
    void PlayLay();
    void PlayCrush();
    void PlaySaw();
    void PlayWhip();
    void PlayAttackOnEarth(float blendtime);
    void PlayTransform();

    void PlaySimpleLoop(State state, AnimID anim, AnimID anim1 = AnimID::none, float blendTime = kDefaultBlend,
                        float layer1Weight = 0);
    void PlaySimpleOneShot(State state, AnimID anim, AnimID anim1 = AnimID::none, float blendTime = kDefaultBlend,
                           float layer1Weight = 0, bool reverse = false);
    void PlayTransitionToOneShot(State state, AnimID transition, AnimID followUp, bool reverse = false);
    void PlayTransitionToLoop(State state, AnimID transition, AnimID followUp, bool reverse = false);

    /// `id1` is laid over `id` by `layer1Weight`.
    void StartAnim(AnimID id, AnimID id1 = AnimID::none, bool forceStart = false, float blendTime = kDefaultBlend,
                   float layer1Weight = 0, bool reverse = false);
    void Stop();
    void StopAnim();
    void RandomizeFrame();
    void SnapToLastFrame();
    void PauseWalk();
    void UnPauseWalk();

    bool IsAnimAvailable(AnimID id) const { return ClipState(id) != nullptr; }
    bool IsAnimPlaying(AnimID id) const;
    float GetCurrentAnimTime(int layer) const;
    float GetAnimLength(AnimID id) const;

    void SetFastSwimBlend(float blend);
    /// The product of the two replaces the slot's own speed until the next clip starts.
    void SetLocalRateScale(float scale);
    void SetGlobalRateScale(float scale);

    /// What the current or last turn clip does to the body.
    Quaternion TurnRotation() const;
    /// For the end of a turn clip: moves its half turn from the root bone to the object, and returns it.
    Quaternion KeepTurnRotation();

    InitialState m_initState = InitialState::swim;
    bool m_initRandomizeStartFrame = true;
    std::string m_rootBoneForTurnAnim;
    std::vector<AvailableAnim> m_availableAnims;
    float m_defaultBlendTime = 0.5f;
    bool m_hasFastSwim = false;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Null for `none` and for a slot without a clip.
    AnimationState* ClipState(AnimID id) const;

    Handle<Animation> m_anim;
    Handle<Transform> m_rootBone;
    State m_state = State::none;
    UpdateType m_updateType = UpdateType::none;
    TurnType m_turnType = TurnType::horizontal;
    AnimID m_startedAnim0 = AnimID::none;  // the main clip
    AnimID m_startedAnim1 = AnimID::none;  // the one laid over it
    AnimID m_queuedAnim = AnimID::none;
    int m_loopCount = 0;
    float m_eventCheckTime = 0;
    float m_localRateScale = 1;
    float m_globalRateScale = 1;
    bool m_isFinished = false;
    bool m_loopedThisFrame = false;
    bool m_hasTurn = false;
    bool m_hasVerticalTurn = false;
    bool m_disableBlending = false;
    bool m_playingReverse = false;
    bool m_fakeSwim = false;
    bool m_isWalkPaused = false;

private:
    template <class T>
    using BySlot = std::array<T, static_cast<size_t>(AnimID::numAnimIDs)>;

    void FindRootBone();
    void FillSlots();
    void PlayInitialState();
    void PlayTransition(UpdateType type, State state, AnimID transition, AnimID followUp, bool reverse);
    void ShareWeight(AnimID main, AnimID over, float overWeight);
    void SetNormalizedTime(float time);
    void ApplyRate();
    void SendDueEvents();
    void EndWalkPause();
    void UpdateTransition();
    void UpdateLoop();

    BySlot<std::string> m_animNames;
    BySlot<Ref<AnimationState>> m_animationStates;
    BySlot<std::vector<AnimEventData>> m_animEvents;
    BySlot<float> m_animSpeeds{};

    REGISTERED(AnimControl, Component);
};
