#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "offers/ads/AdLocationName.h"

ENUM(AdType, Unknown, Banner, Interstitial, Video, V4VC);

/// A place in the game that asks for an advert, with the kind of advert it shows and what a watched one is worth.
class AdLocation {
public:
    static constexpr int kTimeout = 5;

    AdLocationName Name{};
    AdType Type = AdType::Unknown;
    std::string Reward;  // for the currency places, the amount as a decimal number
    int Timeout = kTimeout;
};
