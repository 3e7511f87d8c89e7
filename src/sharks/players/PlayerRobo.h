#pragma once

#include "run/player/Player.h"

/// The robot shark, which fires the mines that it has eaten.
class PlayerRobo : public Tarvo::Player {
public:
    void IncrementRoboMinesProjectilesStored() { PENDING(); }
};
