#pragma once

#include "run/abilities/AbilityControl.h"

class AnimControl;
class ChangeSkin;

namespace engine {
class Animation;
class AudioSource;
class ParticleSystem;
}  // namespace engine

/// The sea horse's power: a stampede of horses that follows the shark for three seconds while a cascade sweeps the
/// screen, then five seconds of recharge, shown by the skin's glow coming back.
class HorsesCascade : public Tarvo::AbilityControl {
public:
    /// True when a cascade started.
    bool SetAbility(bool turnOn) override;
    bool AttacksPlayer() const override { return false; }
    bool IsAbilityActive() const override { return false; }
    void OnActivateAbility() override {}

    void PlayVfx();
    void OnFinishMovement();
    void EnableShoot();

    float m_coolDownTime = 5;  // seconds
    Handle<AudioSource> m_audioSource;
    Handle<GameObject> m_powerPrefab;  // the template, and from the start its copy
    Handle<ChangeSkin> m_changeSkin;
    Handle<AnimControl> m_animControl;
    bool m_canShoot = true;
    Handle<ParticleSystem> m_vfx;
    bool m_isShooting = false;

private:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void BlendGlow(float seconds, bool inverse);

    REGISTERED(HorsesCascade, AbilityControl);
};

/// The sea horse's demonstration on the carousel while it is the selected shark.
class HorsesCascadeMenu : public Component {
public:
    Handle<ParticleSystem> m_vfx;
    Handle<ChangeSkin> m_changeSkin;
    bool m_isSelected = false;
    bool m_oldSelected = false;
    Handle<Animation> m_anim;

private:
    void Awake() override;
    void Update() override;
    Routine Demo(float wait);

    REGISTERED(HorsesCascadeMenu, Component);
};
