#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/Prelude.h"
#include "offers/ads/AdLocation.h"

namespace Tarvo::Ads::Location {

/// The places that ask for adverts as the advert configuration lists them. A place counts only when the
/// configuration has its ids for this kind of device.
class AdLocationManager {
public:
    static constexpr float kTabletDiagonalInches = 6.5f;

    void UpdateConfiguration(std::string_view jsonData);
    /// The first place whose name is this one, in any letter case.
    const AdLocation* GetLocationForName(std::string_view name) const;
    /// The device's type, then its vendor.
    static std::pair<std::string, std::string> CalculateDeviceType();
    static bool IsDeviceTablet();
    static bool IsDeviceTablet(float widthPixels, float heightPixels, float dotsPerInch);

    std::vector<AdLocation> Locations;
};

}  // namespace Tarvo::Ads::Location
