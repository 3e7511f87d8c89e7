#pragma once

#include "foundation/Prelude.h"

/// The abysshark's vortex, which the jam event's vacuum also uses.
class VortexAbysshark : public Component {
public:
    void OnPlayerDead() { PENDING(); }

    bool m_alwaysEnabled = false;
};
