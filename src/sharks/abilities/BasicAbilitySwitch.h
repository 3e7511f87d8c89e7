#pragma once

#include "run/abilities/AbilityControl.h"

class AnimControl;
class ChangeSkin;

namespace Tarvo {
class Player;
}

/// A plain on/off power: switching it either way plays the shark's transformation, and a moment later its effects and
/// glowing skin follow.
class BasicAbilitySwitch : public Tarvo::AbilityControl {
public:
    bool SetAbility(bool turnOn) override;
    bool IsAbilityActive() const override { return m_isPlaying; }
    void OnActivateAbility() override;

    bool m_isPlaying = false;
    Handle<AnimControl> m_animControl;
    Handle<ChangeSkin> m_changeSkin;
    float TIME_RUNAS = 0.3f;  // seconds from the start of the transformation to the change
    bool m_isActivating = false;
    float m_quipChance = 60;  // per cent
    std::string m_quipTid;

private:
    void Awake() override;
    Routine ChangeRoutine();
    void SwitchOn();
    void SwitchOff();
    void PlayTransformation();
    bool UltimateIsActive() const;

    Handle<Tarvo::Player> m_player;

    REGISTERED(BasicAbilitySwitch, AbilityControl);
};
