#pragma once

#include "foundation/Prelude.h"
#include "run/abilities/AbilityControl.h"

class AnimControl;
class VevararaWrath;

/// The vevarara's ultimate: it transforms into its wrath and opens a swallowing portal under water, or brings down a
/// meteor rain from high enough above it.
class VevararaUltimateAbility : public Tarvo::AbilityControl {
public:
    bool IsAbilityActive() const override { return m_isAbilityActive || m_waitingForActivation; }
    void OnActivateAbility() override;

    Handle<Tarvo::AbilityControl> m_portalAbility;
    Handle<Tarvo::AbilityControl> m_meteorAbility;
    Handle<AnimControl> m_animControl;
    float m_abilityThreshHold = 2;  // the shark's height from which the meteors come
    Handle<VevararaWrath> m_wrath;
    float m_timeToOpenPortal = 0.4f;  // seconds
    bool m_isAbilityActive = false;
    bool m_waitingForActivation = false;
    bool m_isPlayingAnimation = false;

private:
    void LateUpdate() override;
    void RunChildAbility();
    bool ChildIsActive() const;

    REGISTERED(VevararaUltimateAbility, Tarvo::AbilityControl);
};
