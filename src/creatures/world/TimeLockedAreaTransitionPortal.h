#pragma once

#include "foundation/Prelude.h"
#include "run/areas/AreaTransitionPortal.h"

class TimeLock;

/// A whirl that stays shut for some hours after each use, unless the player has a ticket. A ring of lights shows how
/// much of the wait has passed.
class TimeLockedAreaTransitionPortal : public AreaTransitionPortal {
public:
    const Ref<TimeLock>& GetTimeLock() const { return m_timeLock; }
    bool HasToUseATicket() const override;
    void BeginOpeningPortal() override;
    void EnterPortal() override;
    void UpdatePortalState() override;
    void ChangePortalMaterial() override;

private:
    void Start() override;
    bool IsLocked() const;
    Routine UpdateCooldownLights();
    void ShowProgress(float progress);

    float m_hoursToOpenPortal = 12;

    Ref<TimeLock> m_timeLock;
    int m_lastLightOnIndex = 0;
    bool m_nextIndicatorIsOn = true;
    bool m_cooldownUpdating = false;

    REGISTERED(TimeLockedAreaTransitionPortal, AreaTransitionPortal);
};
