#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Animation;
class AudioSource;
class CapsuleCollider;
}  // namespace engine
namespace Tarvo {
class Player;
}

/// A board that the shark wears: thrown onto land, the shark rolls along on it, keeps sliding, and turns a press of
/// boost into a trick. A trick made with most of the boost stored pays a coin. Off the beach it folds away.
class SkateBoard : public Component {
public:
    static constexpr float kTrickPayingBoost = 0.75f;  // of the most boost; a trick must store more

    /// For a press of boost while the shark is beached.
    void PerformTrick();

    bool inUse() const { return m_skateboardActive; }
    Vector3 angularMomentum() const { return m_angularMomentum; }
    void SetAngularMomentum(Vector3 momentum) { m_angularMomentum = momentum; }

    float m_trickResetTime = 2;               // seconds before the next trick
    float m_trickJumpStrength = 0.05f;        // jump speed for each boost point
    float m_angularMomentumStrength = 0.25f;  // gained each frame for each unit of the beach normal's x
    Handle<CapsuleCollider> m_collider;

    bool m_skateboardActive = false;
    Vector3 m_angularMomentum{};  // read and written by the shark's steering

private:
    void Start() override;
    void Update() override;

    void SetBoardState(bool open);
    bool IsRiding() const;
    void Ride();
    void Coast();
    void PayTrick();
    void SetColliderRadius(float radius);

    Handle<AudioSource> m_sfxOnOff;  // the landing
    Handle<AudioSource> m_sfxLoop;   // the rolling
    Handle<Tarvo::Player> m_player;
    float m_actualPoint = 0;  // the share of full speed, eased, that sets the roll's volume
    float m_trickTimeout = 0;
    float m_collapseTimeout = 0;
    float m_wheelRollTimeout = 0;
    Handle<Animation> m_anim;

    REGISTERED(SkateBoard, Component);
};
