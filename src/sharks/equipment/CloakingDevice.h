#pragma once

#include "foundation/Prelude.h"

/// Hides the shark from its enemies for a while.
class CloakingDevice : public Component {
public:
    bool IsCloaking() const {
        PENDING();
        return false;
    }
    void DisableDevice() { PENDING(); }
};
