#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "foundation/Prelude.h"
#include "offers/ads/AdLocation.h"

struct AdResult;
namespace Tarvo::Ads::Providers {
class AdProvider;
}

namespace Tarvo::Ads {

/// The table of the places that ask for adverts, and the pacing of interstitials: by the player's progression, the
/// play sessions since the last one and the time since it. Shows through the provider attached to it.
class AdManager : public Object {
public:
    /// How far apart two interstitials must be for players from one progression on.
    struct AdSegmentation {
        AdSegmentation() = default;
        AdSegmentation(int sessions, int time) : TimeBetweenTwoAds(time), SessionsBetweenTwoAds(sessions) {}

        int TimeBetweenTwoAds = 0;  // seconds
        int SessionsBetweenTwoAds = 0;
    };
    /// By progression threshold, in the order the thresholds were added.
    using Segmentations = OrderedMap<int, AdSegmentation>;
    using ShowCallback = Action<const AdLocation*, const Ref<Providers::AdProvider>&, const AdResult&>;

    /// Replaces an earlier place of that name.
    void AddAdLocation(AdLocationName name, std::string reward, AdType adType);
    const AdLocation* GetAdLocation(AdLocationName name) const;

    /// A session that begins counts once, however often it is said to begin.
    void StartSession(bool start);
    void ResetCounters();
    /// None keeps the table that there is.
    void SetAdSegmentation(const std::optional<Segmentations>& segmentations);
    int SessionSinceAdPlayed() const { return m_sessionsCounter; }
    bool IsAdReadyToShow(AdLocationName name) const;
    bool MeetsAdSegmentation() const;
    /// Every refusal, and the provider's answer, reach `callback`.
    void TryToShowAd(AdLocationName name, ShowCallback callback, bool forceShow);

    Ref<Providers::AdProvider> adsProvider;
    std::map<AdLocationName, AdLocation> adsLocations;
    bool m_sessionInProgress = false;
    int m_sessionsCounter = 0;
    DateTime m_timeOfLastAd = DateTime::Now();
    Segmentations m_AdSegmentations;
};

}  // namespace Tarvo::Ads
