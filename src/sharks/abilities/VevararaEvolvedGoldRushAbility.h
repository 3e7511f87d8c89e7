#pragma once

#include "foundation/Prelude.h"
#include "run/abilities/AbilityControl.h"

namespace engine {
class AudioSource;
class Material;
class Renderer;
}  // namespace engine
namespace Tarvo {
class AtomicBreathAbilityVevararaEvolved;
class Player;
}  // namespace Tarvo

/// The evolved vevarara's gold rush: it tramples faster on land and breathes atomic fire in the water, in its
/// glowing skin.
class VevararaEvolvedGoldRushAbility : public Tarvo::AbilityControl {
public:
    bool SetAbility(bool turnOn) override;
    bool IsAbilityActive() const override;
    void OnActivateAbility() override { m_hasToActivate = true; }

    Handle<Renderer> m_renderer;
    float m_trampleSpeedModifier = 1.75f;
    Handle<AudioSource> m_audioSource;
    Handle<Tarvo::AtomicBreathAbilityVevararaEvolved> m_atomicBreath;
    Handle<Tarvo::Player> m_player;
    Ref<Material> m_skinMaterial;
    float m_goldRushSpeedModifier = 1;
    bool m_hasToActivate = false;
    bool m_isActive = false;

private:
    void Awake() override;
    void Update() override;
    void Begin();
    void Trample();
    void Breathe();
    void ShowEffects(bool on);
    Routine Blend(float from, float to, bool effectsAtEnd);

    REGISTERED(VevararaEvolvedGoldRushAbility, Tarvo::AbilityControl);
};
