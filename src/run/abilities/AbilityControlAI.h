#pragma once

#include "foundation/Prelude.h"

namespace Tarvo {

class AbilityControl;

/// Switches a creature's ability on and off in a timed cycle, while something is in front of its mouth.
class AbilityControlAI : public Component {
public:
    /// Switches the ability off, and waits `downtime` seconds before it looks for targets again.
    void RestartCycle(float downtime);
    bool CheckTargetInFront() const;
    Vector3 GetSpaceInFrontOfMouth() const;

    float m_durationSecondsMin = 1;
    float m_durationSecondsMax = 2;
    float m_cooldownSecondsMin = 8;
    float m_cooldownSecondsMax = 8;
    Handle<AbilityControl> m_ability;
    float m_targetCheckRadius = 4;
    float m_targetCheckForward = 5;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine CR_ToggleAbility(float downtime);

    REGISTERED(AbilityControlAI, Component);
};

}  // namespace Tarvo
