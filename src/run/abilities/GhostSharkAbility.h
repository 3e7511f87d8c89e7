#pragma once

#include "foundation/Prelude.h"
#include "run/abilities/AbilityControl.h"

namespace engine {
class ParticleSystem;
}

namespace Tarvo {

/// The ghost shark's ultimate: a volley of homing ghost sharks from the mouth, one every half second, each along the
/// shark's heading of that moment.
class GhostSharkAbility : public AbilityControl {
public:
    GhostSharkAbility() { m_maxFoodNeededToActivate = 100; }

    void OnActivateAbility() override;
    bool IsAbilityActive() const override { return false; }
    void FireGhostShark(Handle<Transform> spawnPoint, Handle<Transform> heading, float maxSpeed);
    Routine FireGhostSharkAndWait(Handle<Transform> spawnPoint, Handle<Transform> heading, float maxSpeed);

    Handle<GameObject> m_GhostSharkProjectile;
    Handle<ParticleSystem> m_GhostSharkReadyPS;
    Handle<ParticleSystem> m_GhostSharkActivatePS;
    float m_ProjectileSpeedModifier = 1;  // of the shark's top speed
    float m_LifeSpan = 5;                 // seconds
    int m_KillCount = 1;
    int m_ProjectileCount = 3;
    bool m_isAbilityReady = false;

private:
    void Awake() override;
    void Update() override;

    REGISTERED(GhostSharkAbility, AbilityControl);
};

}  // namespace Tarvo
