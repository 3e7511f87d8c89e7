#pragma once

#include "foundation/Prelude.h"

namespace Tarvo {
class AbilityControl;
}
class PowerUpAbility;

/// Plays an ability while the shark is in some state, once the state has lasted a while, and stops it as soon as the
/// state ends. Subclasses name the state.
class PlayAbilityWhile : public Component {
public:
    Handle<Tarvo::AbilityControl> m_abilityControl;
    Handle<PowerUpAbility> m_powerUpAbility;
    float m_waitForStart = 0;  // seconds
    bool m_isPlaying = false;

protected:
    virtual bool IsInState() const = 0;
    /// What the start waits for after `m_waitForStart`.
    virtual bool MustWaitLonger() const { return false; }

private:
    void LateUpdate() override;
    void Stop();
    void ForgetStart();
    Routine StartAfterDelay();

    // A start that has run to its end is kept until the next stop, so that a stopped ability is started only anew.
    std::optional<RoutineHandle> m_coroutine;

    REGISTERED(PlayAbilityWhile, Component);
};

/// Plays an ability while the shark boosts. It does nothing in the menus.
class PlayBoostingAbility : public PlayAbilityWhile {
private:
    void Awake() override;
    bool IsInState() const override;

    REGISTERED(PlayBoostingAbility, PlayAbilityWhile);
};
