#pragma once

#include "run/player/Player.h"

class HeadShield;

/// The evolved hammerhead, whose gold rush raises a head shield that breaks walls and doubles its bite.
class PlayerHammerheadEvolved : public Tarvo::Player {
public:
    float SharkDamage() const override;
    bool CanBreakWalls() const override { return IsHeadShieldActive(); }
    bool IsHeadShieldActive() const;

    Handle<HeadShield> m_headShield;

protected:
    void Awake() override;

    REGISTERED(PlayerHammerheadEvolved, Player);
};
