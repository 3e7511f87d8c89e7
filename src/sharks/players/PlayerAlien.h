#pragma once

#include "foundation/Prelude.h"
#include "run/player/Player.h"

/// The alien shark, which has a second mouth.
class PlayerAlien : public Tarvo::Player {
public:
    Handle<GameObject> alienMouthObject() const {
        PENDING();
        return nullptr;
    }
};
