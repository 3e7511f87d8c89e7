#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "offers/ads/AdProvider.h"

namespace Tarvo::Ads {
class AdManager;
}

namespace Tarvo::Ads::Providers {

using AdProviderManagerCallback = Action<const Ref<AdProvider>&, const AdResult&>;

/// The advertising networks that the advert configuration names. No network is built into this game, so the list
/// stays empty and every question is answered no.
class AdProviderManager {
public:
    explicit AdProviderManager(AdManager* owner) : m_owner(owner) {}

    bool CanShowAdNow(const AdLocation& location);
    void IsAdAllowed(const AdLocation& location, AdProviderManagerCallback callback);
    void ShowAd(const AdLocation& location, AdProviderManagerCallback callback);
    void CacheAds(const std::vector<AdLocation>& locations);
    void CancelAds();
    void UpdateMetaData(const std::map<std::string, std::string>& metaData);
    void UpdateConfiguration(std::string_view jsonData,
                             const std::optional<std::vector<std::string>>& adsProvidersAllowed = std::nullopt);

    std::vector<Ref<AdProvider>> Providers;

private:
    Ref<AdProvider> CreateProviderFromName(std::string_view name, const std::string& settingsJson);

    [[maybe_unused]] AdManager* m_owner;  // owns this list
};

/// The hook of one advertising network, which this game does not carry.
class ZQEIronSourceEngine {
public:
    void Init(std::string_view /*appId*/) {}
};

}  // namespace Tarvo::Ads::Providers
