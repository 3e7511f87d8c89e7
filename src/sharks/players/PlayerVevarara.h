#pragma once

#include "creatures/ai/AnimControl.h"
#include "run/player/Player.h"

/// The vevarara, which walks on land and never swims fast after a bite.
class PlayerVevarara : public Tarvo::Player {
protected:
    void CheckBeachAnimation() override;
    void UpdateAnimation() override;

    REGISTERED(PlayerVevarara, Player);
};

/// The evolved vevarara, which lies still on land.
class PlayerVevararaEvolved : public PlayerVevarara {
protected:
    void CheckBeachAnimation() override {}

    REGISTERED(PlayerVevararaEvolved, PlayerVevarara);
};

/// The evolved vevarara's clips: on land during a gold rush it plays its own beached loop.
class VevararaEvolvedAnimControl : public AnimControl {
public:
    void PlayBeached() override;

    REGISTERED(VevararaEvolvedAnimControl, AnimControl);
};
