#pragma once

#include "run/player/Player.h"

/// The evolved tiger shark, whose roar bites.
class PlayerTiggerEvolved : public Tarvo::Player {
protected:
    void UpdateAnimation() override;
    bool CanShakeOnEat(bool damaged, int numShakes) const override;

    REGISTERED(PlayerTiggerEvolved, Player);
};
