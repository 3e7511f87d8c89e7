/*
 * Turns the advert configuration's JSON into the list of places and finds a place by name.
 * UpdateConfiguration works out the device pair once and passes it to LocationFrom for each entry.
 * An entry that throws is logged and left out while the others still load; a document that cannot
 * be read leaves the list empty, since the old one is cleared first.
 */
#include "offers/ads/AdLocationManager.h"

#include <cmath>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/render/Screen.h"
#include "foundation/logging/ZQ.h"

namespace Tarvo::Ads::Location {

namespace {

AdLocation LocationFrom(const Value& entry, const std::pair<std::string, std::string>& device) {
    const std::string& name = entry.At("Name").AsString();
    const std::string& type = entry.At("Type").AsString();
    int timeout = 0;
    // Without a "Timeout", or with one whose text is empty, the place keeps 0 and not
    // AdLocation::kTimeout.
    if (const Value* given = entry.Find("Timeout"); given && !given->ToString().empty()) timeout = given->ToInt();
    const auto& [deviceType, vendor] = device;
    // Made only for its failure: an entry without ids for this vendor and device type throws here
    // and so never joins the list.
    entry.At("IDs").At(vendor).At(deviceType);  // the ids themselves are the network's business
    std::string reward;
    if (const Value* given = entry.Find("Reward")) reward = given->AsString();
    return AdLocation{ParseEnum<AdLocationName>(name, Casing::Ignore), ParseEnum<AdType>(type, Casing::Ignore),
                      std::move(reward), timeout};
}

}  // namespace

void AdLocationManager::UpdateConfiguration(std::string_view jsonData) {
    Locations.clear();
    try {
        const auto device = CalculateDeviceType();
        const Value document = Json::Parse(jsonData);
        for (const Value& entry : document.At("AdConfiguration").At("Locations").AsList()) {
            try {
                Locations.push_back(LocationFrom(entry, device));
            } catch (const std::exception& error) {
                ZQ::Ads.Log(Concat("Cannot create AdLocation: ", error.what()));
                ZQ::Ads.Warn(Concat("Unknown AdLocation ", entry.ToString()));
            }
        }
    } catch (const std::exception& error) {
        ZQ::Ads.Log(Concat("Cannot update AdLocationManager ", error.what()));
    }
}

// The pointer leads into Locations, so it is no longer valid after the next UpdateConfiguration.
const AdLocation* AdLocationManager::GetLocationForName(std::string_view name) const {
    for (const AdLocation& location : Locations) {
        if (Text::EqualsIgnoreCase(EnumName(location.Name), name)) return &location;
    }
    return nullptr;
}

std::pair<std::string, std::string> AdLocationManager::CalculateDeviceType() {
    return {IsDeviceTablet() ? "tablet" : "phone", "google"};
}

bool AdLocationManager::IsDeviceTablet() {
    return IsDeviceTablet(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()), Screen::Dpi());
}

bool AdLocationManager::IsDeviceTablet(float widthPixels, float heightPixels, float dotsPerInch) {
    const float width = widthPixels / dotsPerInch;
    const float height = heightPixels / dotsPerInch;
    // 1080 by 1920 pixels at 400 dpi is 2.7 by 4.8 inches, a diagonal of about 5.5 and so a phone.
    // Exactly 6.5 is still a phone.
    return std::sqrt(width * width + height * height) > kTabletDiagonalInches;
}

}  // namespace Tarvo::Ads::Location
