#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "offers/ads/AdProvider.h"

namespace Tarvo::Ads::Providers {

/// A provider that always has an advert and always reports it watched, a moment and a half later in real time.
class AdProviderDummy : public AdProvider {
public:
    static constexpr float kShowSeconds = 1.5f;  // unscaled

    void AddOnAdPaid(AdPaidListener listener) override;
    void RemoveOnAdPaid(const AdPaidListener& listener) override;
    void ApplyRemoteConfig(RemoteConfigManager& /*provider*/) override {}
    void Initialize() override {}
    bool SupportsAdType(AdType /*adType*/) override { return true; }
    bool IsAdReadyToShow(const AdLocation& /*location*/) override { return true; }
    void TryToShowAd(const AdLocation& location, AdProviderCallback callback) override;
    std::string AnalyticsName() const override { return "Dummy"; }
    std::string GetVideoAdProvider(const AdLocation& /*location*/) override { return "Dummy"; }
    void Tick() override {}
    bool IsRewardedReady() override { return false; }

    size_t OnAdPaidCount() const { return OnAdPaid.load()->size(); }

private:
    using Listeners = std::vector<AdPaidListener>;

    /// Never raised. Replaced whole, so that a listener may come or go from any thread.
    std::atomic<std::shared_ptr<const Listeners>> OnAdPaid{std::make_shared<const Listeners>()};
};

}  // namespace Tarvo::Ads::Providers
