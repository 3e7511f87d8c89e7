#pragma once

#include "engine/core/Curve.h"
#include "foundation/Prelude.h"
#include "ui/transitions/TweenOutput.h"

namespace engine {
class Animation;
class Animator;
class Camera;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

// Small movers of the front end's showcase, of a few world objects and of some screens. None has rules of the game.

/// Beside the cookie cutter in the shark carousel: while it is the shark on show, its two brothers swirl round it by
/// turns, and they stop at once when the carousel moves on. The effect's clip calls `ChangeSwim`.
class MenuBrothersPower : public Component {
public:
    CLASS_ENUM(EState, None, Idle, Playing);

    static constexpr float kStartDelay = 0.5f;  // seconds after the cookie cutter comes to the front

    void SetStatePlaying();
    void SetStateIdle(float time);
    void SetStateNone();
    void ChangeSwim();

    EState state() const { return m_currentState; }

    Handle<Animator> m_animator;
    Handle<Animation> m_animBoss;
    Handle<Animation> m_animBrother1;
    Handle<Animation> m_animBrother2;
    float m_idleTime = 5;  // seconds
    float m_playingTime = 5;

private:
    void Update() override;
    void PlayOnAll(std::string_view boss, std::string_view brother1, std::string_view brother2);

    float m_currentTime = kStartDelay;
    EState m_currentState = EState::None;

    REGISTERED(MenuBrothersPower, Component);
};

/// A shark crate that rattles now and then while it is the one on show.
class SharkBoxBrain : public Component {
public:
    float m_rattleChance = 0.0025f;  // each frame

private:
    void Start() override;
    void Update() override;

    Handle<Animation> m_anim;

    REGISTERED(SharkBoxBrain, Component);
};

/// A mechanical eye that flashes at random intervals.
class SharkinatorEye : public Component {
public:
    Handle<GameObject> m_eyeGO;
    float m_minRandTime = 1;  // seconds
    float m_maxRandTime = 5;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Handle<ParticleSystem> m_eyeEffect;
    float m_maxDurationTime = 0;
    float m_timer = 0;
    Handle<GameObject> m_eyeInstance;

    REGISTERED(SharkinatorEye, Component);
};

/// A ticket won in a run: it grows in front of the camera, flies to the lower left corner of the screen and tears.
/// Its tearing clip calls `FinishAnimation`.
class TicketAnimation : public Component {
public:
    CLASS_ENUM(EState, scaleUp, goBottomLeft, tear);

    static constexpr float kCornerPixels = 128;

    void FinishAnimation();

    EState state() const { return m_state; }

    Handle<SpriteRenderer> m_sprite;
    Handle<Animator> m_anim;
    Vector3 m_scaleFrom{0};
    Vector3 m_scaleTo{1};
    float m_scaleDuration = 0.3f;  // seconds
    float m_goDuration = 0.5f;

private:
    void Start() override;
    void Update() override;

    EState m_state = EState::scaleUp;
    float m_currentTimer = 0;
    Vector3 m_origin{};  // in the camera's own space
    Vector3 m_dest{};
    Handle<Camera> m_cam;

    REGISTERED(TicketAnimation, Component);
};

/// Plays the clips of its player one after another, one for each call.
class ChangeAnim : public Component {
public:
    void OnChange_Anim();

    Handle<Animation> anim;

private:
    void Start() override;

    int m_animNum = 0;
    int m_animCount = 0;
    std::vector<std::string> m_animNames;

    REGISTERED(ChangeAnim, Component);
};

/// Turns its object by the same angle every frame, however long the frame.
class TweenRotation : public Component {
public:
    float m_rotationSpeed = -12;  // degrees a frame
    Vector3 axis{0, 0, 1};

private:
    void Update() override;

    REGISTERED(TweenRotation, Component);
};

/// Lifts its object along a height curve, over and over, once a second.
class TweenTricks : public Component, public IFloatTweenOutputHelper {
public:
    float GetStartValue() override { return m_currentTweenValue; }
    void Output(float value) override;

    Curve m_localYPositionCurve;

private:
    void Awake() override;
    void Start() override;

    Handle<Transform> m_cachedTransform;
    float m_currentTweenValue = 0;

    REGISTERED(TweenTricks, Component);
};
