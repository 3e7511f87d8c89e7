#pragma once

#include "creatures/ai/AnimControl.h"
#include "run/abilities/AbilityControl.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine
namespace Tarvo {
class Player;
}

/// The tiger's roar: as it starts to boost, and every few seconds while it keeps boosting, the shark roars, and the
/// fish round it are stunned for a moment with stars over them. The ability button plays no part in it.
class FearRoar : public Tarvo::AbilityControl {
public:
    CLASS_ENUM(EState, Roar, Swim);

    static constexpr float kRoarRate = 1.3f;
    static constexpr float kQuipChance = 0.6f;

    bool IsAbilityActive() const override { return false; }
    void OnActivateAbility() override {}
    bool isEnabled() const { return m_state == EState::Roar; }
    void OnAnimEvent(const AnimControl::AnimEventData& event);

    Handle<Tarvo::Player> m_player;
    Handle<AnimControl> m_animControl;
    float m_fearRadius = 8;      // before the shark's own scale
    float m_TimeToNextRoar = 4;  // seconds of boost between roars
    bool m_isBoosting = false;
    float m_stunTime = 2;  // seconds
    float m_currentTime = 0;
    Handle<GameObject> m_stunStarsPrefab;
    Handle<AudioSource> m_audioSource;  // the shark's third audio source
    EState m_state = EState::Swim;
    Handle<ParticleSystem> m_roarVfx;
    Handle<ParticleSystem> m_roarVfxSmall;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void Roar();
    void StunFish();

    REGISTERED(FearRoar, AbilityControl);
};
