#pragma once

#include "foundation/Prelude.h"
#include "foundation/utilities/FastBounds2D.h"

namespace engine {
class ParticleSystem;
}
class AnimControl;
class MovementControl;
class TriggerBossCam;

namespace Tarvo {
class Player;
}

/// A lost friend of a scripted story, a manta ray or a mermaid. It waits, calling for help, until the shark comes near,
/// then follows the shark until it swims into the safe area, where it stays.
class AIManta : public Component {
public:
    CLASS_ENUM(State, WaitingPlayer, FollowPlayer, InSafeZone);

    static constexpr float kTeleportStep = 4;
    static constexpr float kTeleportBox = 3;
    static constexpr float kArrivedDistance = 0.2f;

    void SetStateGoSafeZone(const FastBounds2D& bounds);
    State state() const { return m_state; }

    std::string m_mantaID;  // "mantaRay1", "mantaRay2": as the story names the friend
    Handle<ParticleSystem> m_helpParticle;
    float m_distanceToStartFollow = 5;
    float m_safeSpeed = 5;
    float m_maxDistanceSeparation = 10;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void UpdateWaiting();
    void UpdateFollow();
    void UpdateSafeZone();
    /// Brings a manta that fell far behind to just off screen; whether it did.
    bool TryTeleport();
    void DrawNextPoint();

    State m_state = State::WaitingPlayer;
    float m_mantaFollowDistance = 5;
    bool m_onScreen = true;
    Vector3 m_nextPoint{};
    FastBounds2D m_safeAreaBounds;
    float m_baseSpeed = 0;
    Handle<Tarvo::Player> m_player;
    Handle<MovementControl> m_movement;
    Handle<AnimControl> m_anim;
    Handle<TriggerBossCam> m_bossCam;

    REGISTERED(AIManta, Component);
};

/// Where the lost friends are brought: a friend that swims into it is saved, and the story hears of it.
class SafeMantaArea : public Component {
public:
    Handle<Collider> m_collider;

private:
    void OnTriggerEnter(Handle<Collider> other) override;

    REGISTERED(SafeMantaArea, Component);
};
