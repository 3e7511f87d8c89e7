#pragma once

#include "foundation/Prelude.h"

/// What the player owns, and has equipped on each shark.
class InventoryManager : public Object {
public:
    void Init() { PENDING(); }
    void PrepareAccessoryRefsForNewGame() { PENDING(); }
};
