#pragma once

#include "foundation/Prelude.h"

/// Rains meteors round the shark.
class FireRushAbility : public Component {
public:
    FireRushAbility() { PENDING(); }

    bool m_throwMeteorites = false;
};
