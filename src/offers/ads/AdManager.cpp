/*
 * Decides whether an advert may show at a place, hands it to the attached provider and reports its
 * start and end to analytics. StartSession and ResetCounters keep the session count and the time
 * of the last advert, and MeetsAdSegmentation compares both with the player's tier. TryToShowAd
 * brings these together, and a watched interstitial restarts the count and the clock.
 */
#include "offers/ads/AdManager.h"

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "foundation/logging/ZQ.h"
#include "offers/ads/AdProvider.h"
#include "offers/ads/VideoAdsManager.h"

namespace Tarvo::Ads {

namespace {

constexpr const char* kNoProviders = "No providers returned CanShowAds with success.";
constexpr const char* kTooEarly = "No AdTier found for player. Probably too early to show Ads.";

// The cast drops the fraction, so 119.9 seconds count as 119 and do not yet meet a wait of 120.
int WholeSecondsSince(DateTime moment) { return static_cast<int>((DateTime::Now() - moment).TotalSeconds()); }

}  // namespace

void AdManager::AddAdLocation(AdLocationName name, std::string reward, AdType adType) {
    adsLocations[name] = AdLocation{name, adType, std::move(reward), AdLocation::kTimeout};
}

const AdLocation* AdManager::GetAdLocation(AdLocationName name) const {
    const auto found = adsLocations.find(name);
    return found == adsLocations.end() ? nullptr : &found->second;
}

void AdManager::StartSession(bool start) {
    // Counts only the step from no session to a session: true, true, false, true from rest adds 2.
    if (start && !m_sessionInProgress) {
        ++m_sessionsCounter;
        ZQ::Ads.Log(Concat("Sessions between ads ", m_sessionsCounter));
    }
    m_sessionInProgress = start;
}

void AdManager::ResetCounters() {
    m_sessionsCounter = 0;
    m_timeOfLastAd = DateTime::Now();
}

void AdManager::SetAdSegmentation(const std::optional<Segmentations>& segmentations) {
    if (segmentations) m_AdSegmentations = *segmentations;
}

bool AdManager::IsAdReadyToShow(AdLocationName name) const {
    const AdLocation* location = GetAdLocation(name);
    // Pacing plays no part here, so a place can be ready and TryToShowAd still refuse it.
    return location && adsProvider && adsProvider->SupportsAdType(location->Type) &&
           adsProvider->IsAdReadyToShow(*location);
}

bool AdManager::MeetsAdSegmentation() const {
    const int progression = TarvoAnalytics::GetMaxSharkProgression();
    // The last threshold in the order they came that the player has reached, not the largest one.
    const AdSegmentation* tier = nullptr;
    // Thresholds added as 5, 20, 10 give a player at 25 the tier of 10, because it comes last.
    for (const auto& [threshold, segmentation] : m_AdSegmentations) {
        if (threshold <= progression) tier = &segmentation;
    }
    // With no threshold reached, or an empty table, nothing holds adverts back.
    if (!tier) return true;
    // Both limits must be met: with 120 seconds and 2 sessions, 300 seconds and 1 session are not
    // enough.
    return WholeSecondsSince(m_timeOfLastAd) >= tier->TimeBetweenTwoAds &&
           m_sessionsCounter >= tier->SessionsBetweenTwoAds;
}

// A refusal calls back before this returns, while the provider may answer later. The callback must
// accept a null place, for an unknown name, and a null provider, when none is attached or the
// pacing refuses.
void AdManager::TryToShowAd(AdLocationName name, ShowCallback callback, bool forceShow) {
    const AdLocation* location = GetAdLocation(name);
    if (!location) {
        const std::string message = Concat("ShowAd: Invalid ad location passed ", EnumName(name));
        ZQ::Ads.Warn(message);
        callback(nullptr, nullptr, AdResult(AdResultType::Error, message));
        return;
    }
    if (!adsProvider) {
        callback(location, nullptr, AdResult(AdResultType::Error, kNoProviders));
        return;
    }
    // The lambda below keeps this copy, so the end is reported for the provider that was asked,
    // even if adsProvider changes meanwhile.
    const Ref<Providers::AdProvider> provider = adsProvider;
    if (!provider->SupportsAdType(location->Type)) {
        callback(location, provider, AdResult(AdResultType::Error, "AdType not supported."));
        return;
    }
    // Forced adverts and V4VC ones skip the pacing.
    if (!forceShow && location->Type != AdType::V4VC && !MeetsAdSegmentation()) {
        ZQ::Ads.Log(kTooEarly);
        callback(location, nullptr, AdResult(AdResultType::Failure, kTooEarly));
        return;
    }
    TarvoAnalytics::ReportAdStart(/*adWasAvailable=*/true, provider->AnalyticsName(), name);
    const DateTime startedAt = DateTime::Now();
    provider->TryToShowAd(*location, {this, [this, name, provider, callback, startedAt](const AdResult& result) {
                                          // Looked up again by name, as the table may have changed
                                          // before the answer came.
                                          const AdLocation* shown = GetAdLocation(name);
                                          const bool interstitial = shown && shown->Type == AdType::Interstitial;
                                          // Runs before the callback, which therefore already sees
                                          // the fresh counters.
                                          if (result.Type == AdResultType::Success && interstitial) ResetCounters();
                                          TarvoAnalytics::ReportAdEnd(result.Type == AdResultType::Success,
                                                                      provider->AnalyticsName(), name,
                                                                      WholeSecondsSince(startedAt));
                                          callback(shown, provider, result);
                                      }});
}

}  // namespace Tarvo::Ads
