#pragma once

#include "creatures/hazards/Projectile.h"
#include "engine/physics/RigidBody.h"
#include "foundation/Prelude.h"

namespace engine {
class Animation;
class TrailRenderer;
}  // namespace engine
class Edible;

/// The shark's homing missile. It flies along its z axis: fast out of the barrel, wobbling straight on for a moment,
/// and then after an edible picked at random.
class AIHommingProyectile : public Projectile {
public:
    CLASS_ENUM(State, Iddle, Flying, Homming, LeavingBarrel);

    using Projectile::Init;
    void Init(float speed, float damage);
    Handle<Transform> FindBestTarget() const;
    void Explode(bool damagePlayer, bool damageEdibles) override;

private:
    void Awake() override;
    void FixedUpdate() override;
    void Enter(State state);
    void Home(RigidBody& body);

    float m_flyingTime = 1.5f;
    float m_missileSpeed = 20;
    float m_targetFindDistance = 50;
    Handle<Animation> m_animatorController;
    Handle<TrailRenderer> m_trailRenderer;
    Handle<Transform> m_emitterPoint;  // this and the next are not read
    float m_turnSpeed = 0;

    State m_state = State::Iddle;
    Handle<Transform> m_targetTransform;
    Handle<Edible> m_targetEdible;
    float m_stateTime = 0;
    float m_flightOscillationOffset = 0;
    float m_retargetCooldown = 0;  // the time from which it may search again

    REGISTERED(AIHommingProyectile, Projectile);
};
