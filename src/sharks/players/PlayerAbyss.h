#pragma once

#include "run/player/Player.h"

/// The abyss shark, which bites all through its shots and meets its own kind with a mission of its own.
class PlayerAbyss : public Tarvo::Player {
public:
    void CheckTypeEaten(const std::string& id) override;

protected:
    void CheckBeachAnimation() override;
    void UpdateAnimation() override;
    void PlayHitReact() override;

    REGISTERED(PlayerAbyss, Player);
};
