#pragma once

#include "foundation/Prelude.h"
#include "run/abilities/AbilityControl.h"

class PrefabTimedMonoPooler;

/// Burning rocks fall from the top of the view for a few seconds, as long as the view is above the water.
class VevararaAbilityMeteorRain : public Tarvo::AbilityControl {
public:
    bool IsAbilityActive() const override { return m_isActive; }
    void OnActivateAbility() override;

    float m_duration = 5;  // seconds
    bool m_isActive = false;
    float m_currentTime = 0;
    Handle<PrefabTimedMonoPooler> m_meteorPooler;

private:
    void Awake() override;
    void Update() override;
    void DropMeteor();

    REGISTERED(VevararaAbilityMeteorRain, Tarvo::AbilityControl);
};
