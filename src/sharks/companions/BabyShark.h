#pragma once

#include "foundation/Prelude.h"

/// A companion that swims and eats beside the player.
class BabyShark : public Component {
public:
    bool m_smokeWhenKill = false;
};
