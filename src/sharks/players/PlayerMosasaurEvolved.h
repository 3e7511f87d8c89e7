#pragma once

#include "foundation/Prelude.h"
#include "run/player/Player.h"

/// The evolved mosasaur.
class PlayerMosasaurEvolved : public Tarvo::Player {
public:
    bool IsSonicScreamEnabled() const {
        PENDING();
        return false;
    }
};
