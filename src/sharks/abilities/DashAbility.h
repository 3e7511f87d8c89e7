#pragma once

#include "app/sound/SoundEffect.h"
#include "run/abilities/AbilityControl.h"

class AnimControl;
namespace engine {
class AudioSource;
class Material;
}  // namespace engine

/// A boost that bursts forward: after a short wind-up the shark shoots ahead at up to two and a half times its boost
/// speed, easing back to the plain boost within a second. The player multiplies its speeds by `Speed`. Each form
/// gives its own glow and effects.
class DashAbility : public Tarvo::AbilityControl {
public:
    CLASS_ENUM(EState, None, StartDash, UpdateDash);

    /// Switched by the boost. Answers `IsOn` as it ends up.
    bool SetAbility(bool turnOn) override;
    bool IsAbilityActive() const override { return false; }
    void OnActivateAbility() override {}

    float m_maxSpeedMultiplier = 2.5f;
    float m_minSpeedMultiplier = 1;
    float m_animSpeed = 2;
    SoundEffect m_sfx = SoundEffect::sfx_Illegal;
    Handle<AudioSource> m_audioSource;
    std::string m_locId;
    EState m_state = EState::None;
    float m_startDashTime = 0.4f;  // seconds into the wind-up at rate 1, where the start effect plays
    float m_timer = 0;
    float Speed = 0;  // a factor of the boost's speeds

protected:
    virtual void ProcessMaterial(bool on) = 0;
    virtual void PlayDashVFX(bool on) = 0;
    virtual void PlayOnStartDashVFX() = 0;
    void Awake() override;
    void Update() override;
    virtual void UpdateStartDash();

    bool CanStart() const;
    void AnnounceStart();
    void TurnOff();

    Handle<AnimControl> m_animControl;
    Ref<Material> m_material;
    bool m_playDash = false;

    REGISTERED(DashAbility, AbilityControl);
};
