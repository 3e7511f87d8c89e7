#pragma once

#include "foundation/Prelude.h"
#include "run/abilities/AbilityControl.h"

namespace engine {
class AudioSource;
}
class BreakWallController;

/// The evolved hammerhead's gold rush: a shield and a helmet on its head, a harder bite, and walls it can break.
class HeadShield : public Tarvo::AbilityControl {
public:
    bool SetAbility(bool turnOn) override;
    bool IsAbilityActive() const override { return m_isHeadShieldActive; }
    void OnActivateAbility() override;

    float DamageMultiplier() const { return m_damageMultiplier; }
    bool IsHeadShieldActive() const { return m_isHeadShieldActive; }

    Handle<GameObject> m_headShieldVFX;
    Handle<GameObject> m_headShieldHelmetVFX;
    Handle<GameObject> m_headShieldCollider;
    Handle<AudioSource> m_audioSource;
    float m_damageMultiplier = 2;
    bool m_isHeadShieldActive = false;
    std::vector<Handle<BreakWallController>> m_wallsController;

private:
    void Awake() override;
    void Show(bool value);

    REGISTERED(HeadShield, Tarvo::AbilityControl);
};

/// A breath of fire with its damaging collider, switched with the slot that holds it.
class Inferno : public Tarvo::AbilityControl {
public:
    bool SetAbility(bool turnOn) override;
    bool IsAbilityActive() const override { return m_IsActive; }
    void OnActivateAbility() override;

    Handle<GameObject> m_infernoVFX;
    Handle<GameObject> m_infernoCollider;
    bool m_IsActive = false;

private:
    void Awake() override;
    void Update() override;
    void Show(bool value);

    REGISTERED(Inferno, Tarvo::AbilityControl);
};
