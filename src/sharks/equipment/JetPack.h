#pragma once

#include "foundation/Prelude.h"

/// Lets the shark that wears it fly.
class JetPack : public Component {
public:
    bool CanEnableJets() const {
        PENDING();
        return false;
    }
    void EnableJets(bool /*on*/, bool /*doSounds*/) { PENDING(); }
    void ForceStopSounds() { PENDING(); }

    bool AdvancedFlightMode = false;
    bool UseJets = true;
    bool IsHeroSkin = false;
    bool m_jetsEnabled = false;

    REGISTERED(JetPack, Component);
};
