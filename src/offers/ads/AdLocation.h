#pragma once

#include <map>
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

namespace Tarvo::Ads {

/// The table of the places that ask for adverts.
class AdManager {
public:
    /// Replaces an earlier place of that name.
    void AddAdLocation(AdLocationName name, std::string reward, AdType adType) {
        adsLocations[name] = AdLocation{name, adType, std::move(reward), AdLocation::kTimeout};
    }
    const AdLocation* GetAdLocation(AdLocationName name) const {
        const auto found = adsLocations.find(name);
        return found == adsLocations.end() ? nullptr : &found->second;
    }

    std::map<AdLocationName, AdLocation> adsLocations;
};

}  // namespace Tarvo::Ads
