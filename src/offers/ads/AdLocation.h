#pragma once

#include "engine/core/Enum.h"
#include "offers/ads/AdLocationName.h"

ENUM(AdType, Unknown, Banner, Interstitial, Video, V4VC);

/// A place in the game that asks for an advert, with the kind of advert it shows.
class AdLocation {
public:
    AdLocationName Name{};
    AdType Type = AdType::Unknown;
};
