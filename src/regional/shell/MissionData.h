#pragma once

#include <algorithm>

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

namespace QRV {

/// One exploration mission: what the configuration says of it, and where the current exploration stands.
class MissionData : public Object {
public:
    /// Where the mission's current exploration stands; it is saved.
    struct DataDiscover {
        DateTime startDate;
        std::string explorer;  // the shark out on the mission, empty when none
        bool isAd = false;     // the exploration took a video seat
    };

    std::string title;  // the key of the mission's name
    std::vector<std::string> specialRewardConditions;
    DataDiscover state;

    const std::string& explorer() const { return state.explorer; }
    bool isAd() const { return state.isAd; }
    /// The explorer is any of the mission's special sharks, not only today's.
    bool matchSpecialCondition() const {
        return std::ranges::find(specialRewardConditions, state.explorer) != specialRewardConditions.end();
    }
    /// Ends the exploration, calling the shark back.
    void stopDiscover() { PENDING(); }
    /// How long the shark has been out by `now`; zero when no exploration has started.
    TimeSpan duration(DateTime now) const {
        return state.startDate == DateTime::MinValue() ? TimeSpan::Zero() : now - state.startDate;
    }
};

}  // namespace QRV
