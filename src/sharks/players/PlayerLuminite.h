#pragma once

#include "run/player/Player.h"

/// The glowing shark: it scores more in the deep, its horn blade cuts all that it swims through, and its gold rush
/// fires rays of extinction.
class PlayerLuminite : public Tarvo::Player {
public:
    bool IsHornBladeActive() const;
    DeathCause GetDeathCause() const override;

    float m_nocturnHunterDepth = 0;  // a world height
    int m_nocturnHunterMultiplier = 10;

protected:
    void UpdateMovementControl() override { SteerAsStandard({.drops = SteeringRules::Drops::turnedOnly}); }
    void UpdateAnimation() override;
    void PlayHitReact() override;

    REGISTERED(PlayerLuminite, Player);
};
