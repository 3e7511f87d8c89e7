#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

namespace QRV {

/// Keeps the exploration missions.
class ZQEMissionDiscovery : public Component {
public:
    Value save() const {
        PENDING();
        return {};
    }
    void load(const Value& saved) { PENDING(); }

private:
    void Awake() override { PENDING(); }

    REGISTERED(ZQEMissionDiscovery, Component);
};

}  // namespace QRV
