#pragma once

#include <string>

namespace Tarvo::Players {

/// What the shark and its boost logic both know about boosting.
struct PlayerBoostData {
    static constexpr float BoostedTimeLimit = 28;  // seconds between hints, until the first boost

    bool HasBoosted = false;
    float BoostedTimer = 0;
    std::string FirstBoostMessage;
    bool BoostPressed = false;  // the input of the previous frame
    bool IsBoosting = false;
};

}  // namespace Tarvo::Players
