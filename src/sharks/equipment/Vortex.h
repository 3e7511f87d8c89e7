#pragma once

#include "foundation/Prelude.h"

/// A funnel in front of the shark's mouth that sucks prey in.
class Vortex : public Component {
public:
    bool suctionEnabled() const {
        PENDING();
        return false;
    }
    virtual void OnPlayerDead() { PENDING(); }
    void OnPlayerCameBackToLife() { PENDING(); }

    bool m_controlPressed = false;
};
