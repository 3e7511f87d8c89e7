/*
 * Sets the interface between the game's advert code and an advertising network. Results come back
 * through a callback and not as return values, so a provider can answer long after TryToShowAd has
 * returned. Earnings travel separately, as AdPaidData to the listeners added with AddOnAdPaid.
 */
#pragma once

#include <string>

#include "foundation/Prelude.h"
#include "offers/ads/AdLocation.h"

// A declaration is enough for the references here; code that builds or reads an AdResult needs its
// definition.
struct AdResult;
class RemoteConfigManager;

namespace Tarvo::Ads {

// The fixed underlying type makes the enum complete, so AdPaidData can hold one by value without
// its enumerators.
enum class AdRevenueMediationNetworkType : int;

/// What an advert earned, as a provider tells its listeners.
struct AdPaidData {
    AdPaidData(std::string monetizationNetwork, AdRevenueMediationNetworkType mediationNetwork, double valueAmount,
               std::string currencyCode, std::string adType)
        : MonetizationNetwork(std::move(monetizationNetwork)),
          MediationNetwork(mediationNetwork),
          ValueAmount(valueAmount),
          CurrencyCode(std::move(currencyCode)),
          AdType(std::move(adType)) {}

    // The const members let a record be copied but not assigned to.
    const std::string MonetizationNetwork;  // the network that served the advert
    const AdRevenueMediationNetworkType MediationNetwork;
    const double ValueAmount;
    const std::string CurrencyCode;
    // Text, not the enum of the same name, which this member hides inside the struct.
    const std::string AdType;
};

}  // namespace Tarvo::Ads

namespace Tarvo::Ads::Providers {

using AdProviderCallback = Action<const AdResult&>;
using AdPaidListener = Action<const AdPaidData&>;

/// An advertising network as the advert manager sees it.
class AdProvider : public Object {
public:
    virtual void AddOnAdPaid(AdPaidListener listener) = 0;
    virtual void RemoveOnAdPaid(const AdPaidListener& listener) = 0;
    virtual void ApplyRemoteConfig(RemoteConfigManager& provider) = 0;
    virtual void Initialize() = 0;
    virtual bool SupportsAdType(AdType adType) = 0;
    virtual bool IsAdReadyToShow(const AdLocation& location) = 0;
    /// Calls back once.
    virtual void TryToShowAd(const AdLocation& location, AdProviderCallback callback) = 0;
    virtual std::string AnalyticsName() const = 0;
    virtual std::string GetVideoAdProvider(const AdLocation& location) = 0;
    virtual void Tick() = 0;
    virtual bool IsRewardedReady() = 0;
};

}  // namespace Tarvo::Ads::Providers
