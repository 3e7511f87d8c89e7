#pragma once

#include "foundation/Prelude.h"
#include "run/abilities/AbilityControl.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine
class Emitter;

namespace Tarvo {

/// An electric field round its object that strikes fifteen times a second while the component is enabled. A
/// creature's field shocks only the player's shark; the shark's own stuns the creatures round it.
class ShockAbility : public AbilityControl {
public:
    static constexpr float kStrikeInterval = 1.0f / 15;

    ShockAbility() { m_maxFoodNeededToActivate = 100; }

    bool SetAbility(bool turnOn) override;
    bool IsCurrentlyShocking() const { return Enabled(); }
    bool AttacksPlayer() const override { return m_attacksPlayer; }
    void SetAttacksPlayer(bool value) override { m_attacksPlayer = value; }
    float GetShockRadius() const;
    bool AllowedToUseAbility() const;
    bool IsAbilityActive() const override { return false; }
    void OnActivateAbility() override {}

    float m_shockRadius = 2;
    Handle<AudioSource> m_sfx;
    bool m_multiplyShockRadiusByPlayerSize = false;
    bool m_attacksPlayer = false;
    float m_playerShockTime = 10;       // seconds
    float m_playerShockDamageRate = 8;  // a second
    Handle<Emitter> m_particleSystemEmitter;
    Handle<Transform> m_transform;
    Handle<ParticleSystem> m_particleSystem;
    float m_shockCooldown = 0;  // the game clock before which it does not strike again
    bool m_isBaby = false;

private:
    void Awake() override;
    void Update() override;
    bool ShockPlayer(Vector3 centre, float radius);
    bool StunCreatures(Vector3 centre, float radius);

    REGISTERED(ShockAbility, AbilityControl);
};

}  // namespace Tarvo
