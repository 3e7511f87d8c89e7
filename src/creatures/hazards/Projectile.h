#pragma once

#include "foundation/Prelude.h"

/// Something that is shot, and may stick in what it hits.
class Projectile : public Component {
public:
    static void ResetPersistantLives() { PENDING(); }
};
