#pragma once

#include "engine/core/Color.h"
#include "run/abilities/DinamicColliderAbility.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Tarvo {

/// An ice jet that freezes the creatures it touches. A creature's copy also freezes and hurts the player's shark.
class FreezeAbility : public DinamicColliderAbility {
public:
    FreezeAbility() { m_maxFoodNeededToActivate = 100; }

    bool SetAbility(bool turnOn) override;
    bool AttacksPlayer() const override { return m_attacksPlayer; }
    void SetAttacksPlayer(bool value) override;
    void SetTargetSizeNormalized(float targetSizeNormalized) override;
    void DestroyUnusedAssets(const std::vector<Handle<ParticleSystem>>& assets);

    bool IsFiring = false;
    std::vector<Handle<ParticleSystem>> m_freezeFXHighQuality;
    std::vector<Handle<ParticleSystem>> m_freezeFXLowQuality;
    std::vector<Handle<ParticleSystem>> m_inUseFx;
    std::vector<float> m_inUseFxStartLifetimes;
    Handle<AudioSource> m_hissAudioSource;
    bool m_attacksPlayer = false;
    float m_edibleFreezeTime = 10;  // seconds
    float m_playerDamageRate = 8;
    float m_playerDamageTime = 2.5f;
    Color m_playerDamageTint{0, 0, 1, 1};

private:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Handle<Collider> other) override;

    REGISTERED(FreezeAbility, DinamicColliderAbility);
};

/// The water jet from a whale's blowhole. It stuns the creatures it touches with circling stars, starts only on a
/// nearly full boost, and changes its look as its tip crosses the surface.
class BlowholeAbility : public DinamicColliderAbility {
public:
    BlowholeAbility() { m_maxFoodNeededToActivate = 100; }

    bool SetAbility(bool turnOn) override;
    bool AttacksPlayer() const override { return m_attacksPlayer; }
    void SetAttacksPlayer(bool value) override;
    bool IsAbilityActive() const override { return false; }
    void OnActivateAbility() override {}
    void SetTargetSizeNormalized(float targetSizeNormalized) override;
    void EnableBlowParticle(bool value);

    bool IsFiring = false;
    std::vector<Handle<ParticleSystem>> m_blowFXOutWater;
    std::vector<Handle<ParticleSystem>> m_blowFXInWater;  // as many as above the water
    std::vector<Handle<ParticleSystem>> m_inUseFx;
    std::vector<float> m_inUseFxStartLifetimes;
    Handle<AudioSource> m_hissAudioSource;
    bool m_attacksPlayer = false;
    float m_edibleStunTime = 10;  // seconds
    Handle<GameObject> m_effectPrefab;
    Handle<Transform> m_endBlow;
    bool m_outOfWater = false;

private:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Handle<Collider> other) override;
    void SwitchSet(bool outOfWater);

    REGISTERED(BlowholeAbility, DinamicColliderAbility);
};

}  // namespace Tarvo
