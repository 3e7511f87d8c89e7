#pragma once

#include "foundation/Prelude.h"

/// Turns the shark into another for a while.
class ChangePlayer : public Component {
public:
    void GameEnded() { PENDING(); }
};
