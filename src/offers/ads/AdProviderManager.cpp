/*
 * Reads the providers named in the advert configuration and answers whether one of them can show
 * an advert. CreateProviderFromName returns null for every name, so UpdateConfiguration adds none
 * and only logs what it met. ShowAd gets its answer from IsAdAllowed, which reports an error with
 * a null provider before it returns.
 */
#include "offers/ads/AdProviderManager.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "foundation/logging/ZQ.h"
#include "offers/ads/VideoAdsManager.h"

namespace Tarvo::Ads::Providers {

bool AdProviderManager::CanShowAdNow(const AdLocation& location) {
    // The providers' answers do not affect the result, which is false even for a filled list.
    for (const Ref<AdProvider>& provider : Providers) provider->SupportsAdType(location.Type);
    return false;
}

void AdProviderManager::IsAdAllowed(const AdLocation& location, AdProviderManagerCallback callback) {
    for (const Ref<AdProvider>& provider : Providers) provider->SupportsAdType(location.Type);
    callback(nullptr, AdResult(AdResultType::Error, "No providers returned CanShowAds with success."));
}

void AdProviderManager::ShowAd(const AdLocation& location, AdProviderManagerCallback callback) {
    IsAdAllowed(location, {kNoOwner, [callback](const Ref<AdProvider>& /*provider*/, const AdResult& result) {
                               // IsAdAllowed reports an error, so this test holds and the caller
                               // gets that same result, once.
                               if (result.Type != AdResultType::Success) callback(nullptr, result);
                           }});
}

// No provider of this game keeps adverts ready or takes metadata.
void AdProviderManager::CacheAds(const std::vector<AdLocation>& /*locations*/) {}
void AdProviderManager::CancelAds() {}
void AdProviderManager::UpdateMetaData(const std::map<std::string, std::string>& /*metaData*/) {}

void AdProviderManager::UpdateConfiguration(std::string_view jsonData,
                                            const std::optional<std::vector<std::string>>& adsProvidersAllowed) {
    Providers.clear();
    try {
        // Kept by value, because the parsed document is a temporary that ends with this statement.
        const Value configuration = Json::Parse(jsonData).At("AdConfiguration");
        // Entries have no catch of their own: one that throws ends the loop, and those after it
        // are not read.
        for (const Value& entry : configuration.At("Providers").AsList()) {
            const std::string name = entry.At("Name").AsString();
            // No list allows every name, whereas an empty list allows none. Names must match
            // exactly, letter case included.
            if (adsProvidersAllowed && std::ranges::find(*adsProvidersAllowed, name) == adsProvidersAllowed->end()) {
                ZQ::Ads.Log(Concat("ADS:Skipping adProvider '", name, "' (It is not in the allowed list)"));
                continue;
            }
            const Ref<AdProvider> provider = CreateProviderFromName(name, Json::Write(entry.At("Settings")));
            if (provider) {
                Providers.push_back(provider);
            } else {
                ZQ::Ads.Warn(Concat("ADS:Found unknown AdProvider ", name));
            }
        }
        ZQ::Ads.Log("ADS:Engine is RUNNING...");
    } catch (const std::exception& error) {
        ZQ::Ads.Error(Concat("ADS:Cannot update providers ", error.what()));
    }
}

Ref<AdProvider> AdProviderManager::CreateProviderFromName(std::string_view /*name*/,
                                                          const std::string& /*settingsJson*/) {
    return nullptr;
}

}  // namespace Tarvo::Ads::Providers
