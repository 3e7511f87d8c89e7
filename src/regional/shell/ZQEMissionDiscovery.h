#pragma once

#include "foundation/Prelude.h"

namespace QRV {

/// Keeps the exploration missions.
class ZQEMissionDiscovery : public Component {
    void Awake() override { PENDING(); }

    REGISTERED(ZQEMissionDiscovery, Component);
};

}  // namespace QRV
