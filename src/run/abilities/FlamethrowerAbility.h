#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "foundation/Prelude.h"
#include "run/abilities/AbilityControl.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Tarvo {

/// A cone of flame from the mouth while it is switched on, stopped by rock. It sets alight the creatures it touches,
/// or poisons them in its poison form; a creature's flamethrower burns only the player's shark. The component's own
/// enabled state is whether the flame is on.
class FlamethrowerAbility : public AbilityControl {
public:
    FlamethrowerAbility() { m_maxFoodNeededToActivate = 100; }

    bool SetAbility(bool turnOn) override;
    bool AttacksPlayer() const override { return m_attacksPlayer; }
    void SetAttacksPlayer(bool value) override { m_attacksPlayer = value; }
    bool IsAbilityActive() const override { return false; }
    void OnActivateAbility() override {}
    bool AllowedToUseAbility() const;
    float GetIgniteTime() const;

    std::vector<Handle<ParticleSystem>> m_vfx;
    Handle<AudioSource> m_flamingSfx;
    float m_igniteTimeMin = 0.2f;
    float m_igniteTimeMax = 3;
    float m_vfxStartLifetime = 0;
    bool m_attacksPlayer = false;
    float m_playerDamageRate = 8;  // a second
    float m_MaxFlameDistance = 5;  // at scale 1
    float m_MaxRadius = 1;         // at scale 1
    bool m_isBaby = false;
    std::optional<RaycastHit> m_hit;
    bool m_isPoisonFlame = false;

private:
    void Awake() override;
    void Update() override;
    void Ignite(const Handle<Collider>& collider);

    REGISTERED(FlamethrowerAbility, AbilityControl);
};

}  // namespace Tarvo
