/*
 * A component whose visible state is one public list of mission records; they are held by
 * reference, so a record taken from the list is shared, not a private copy.
 */
#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"
#include "regional/shell/MissionData.h"

namespace QRV {

/// Keeps the exploration missions.
class ZQEMissionDiscovery : public Component {
public:
    Value save() const {
        PENDING();
        return {};
    }
    void load(const Value& saved) { PENDING(); }

    bool isExploring(std::string_view /*sharkName*/) const {
        PENDING();
        return false;
    }

    std::vector<Ref<MissionData>> missions;

private:
    void Awake() override { PENDING(); }

    REGISTERED(ZQEMissionDiscovery, Component);
};

}  // namespace QRV
