#pragma once

#include "creatures/triggers/PlayAbilityWhile.h"

/// Keeps a power-up's ability going during each gold rush, once the shark's ultimate ability has finished.
class PlayGoldRushAbility : public PlayAbilityWhile {
private:
    bool IsInState() const override;
    bool MustWaitLonger() const override;

    REGISTERED(PlayGoldRushAbility, PlayAbilityWhile);
};
