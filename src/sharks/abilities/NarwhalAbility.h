#pragma once

#include "run/abilities/AbilityControl.h"

class Eater;
class Impaler;
namespace Tarvo {
class Player;
}

/// The narwhal's tusk: it grows on the head with the boost gauge, the shark's growth and a short cool-down, and a
/// boost on a nearly full gauge (or in a gold rush) fires it, after which a new one grows.
class NarwhalAbility : public Tarvo::AbilityControl {
public:
    static constexpr float kFullEnough = 0.9f;  // of the boost gauge, to fire outside a gold rush

    /// True when a tusk was fired.
    bool SetAbility(bool turnOn) override;
    /// The tusk on the head blows up what is stuck on it.
    void Clear() override;
    bool AttacksPlayer() const override { return false; }
    void SetAttacksPlayer(bool /*value*/) override {}
    bool IsAbilityActive() const override { return false; }
    void OnActivateAbility() override {}
    const Handle<Impaler>& TuskPrefab() const { return m_tuskPrefab; }
    const Handle<Impaler>& Tusk() const { return m_tuskInstance; }
    float CurrentCooldownTime() const { return m_currentCooldownTime; }

    Handle<Impaler> m_tuskPrefab;
    Handle<Transform> m_tuskParentTransform;
    Handle<Eater> m_eater;
    float m_fireSpeed = 40;  // units a second, on top of the shark's velocity
    float m_minLevelTuskSize = 1;
    float m_maxLevelTuskSize = 2;
    float m_cooldownTime = 0.25f;  // seconds

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void GrowTusk();
    float TuskSize() const;

    Handle<Tarvo::Player> m_player;
    Handle<Impaler> m_tuskInstance;
    Handle<Impaler> m_previousTusk;
    float m_currentCooldownTime = 0;

    REGISTERED(NarwhalAbility, AbilityControl);
};
