#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

namespace engine {
class Texture;
}

/// A full-screen news page that the news feed delivers: its picture, the page a tap opens, when and to whom it shows.
class NewsInterstitial : public Object {
public:
    CLASS_ENUM(AvailabilityState, Pending, Active, Expired);
    CLASS_ENUM(PayingUserState, Paid, NotPaid, Everyone);

    /// The page address with `urlParams` appended, unescaped; "<OvrixProfileID>" stands for the telemetry profile id.
    std::string GetWebPageURL() const;

    std::string sku;             // its identity, and the prefix of its preferences and cache file
    int32_t startTimeStamp = 0;  // Unix seconds
    int32_t endTimeStamp = 0;    // Unix seconds
    int32_t priority = 0;
    std::string zone;             // "start_session" or "gameplay_to_menu"
    int32_t maxViews = 0;         // below 1: no limit
    int32_t maxViewsClicked = 0;  // below 1: no limit
    int32_t frequency = 0;        // least seconds between two views
    PayingUserState payingUser = PayingUserState::Everyone;
    int32_t appTime = 0;       // seconds
    int32_t totalSpend = 0;    // dollars
    int32_t maxSharkTier = 0;  // a lower bound on the highest shark progression, despite its name
    std::vector<std::string> sharksOwned;
    std::vector<std::string> sharksNotOwned;
    int32_t minSessionNumber = 0;
    int32_t daysSinceInstall = 0;  // 0: no test
    int32_t minGameLoops = 0;
    std::string webPageURL;
    std::string popupImageURL;
    Value urlParams;  // a map, in the feed's order, or null
    AvailabilityState availableState = AvailabilityState::Pending;
    int32_t timeLastShown = 0;  // Unix seconds; 0: never
    int32_t numberOfViews = 0;
    int32_t numberOfViewsClicked = 0;
    Ref<engine::Texture> texture;
    bool imageDownloadStarted = false;
    bool imageDownloadSuccess = false;
    bool imageDownloadFailed = false;
};
