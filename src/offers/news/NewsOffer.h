#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

/// An offer that the news feed delivers: one store product and extra rewards, for a time, to a chosen kind of player.
class NewsOffer : public Object {
public:
    CLASS_ENUM(MainReward, CoinsPack, GemsPack, SharkPack);
    CLASS_ENUM(AvailabilityState, Pending, Active, Purchased, Expired);
    CLASS_ENUM(PayingUserState, Paid, NotPaid, Everyone);

    /// One thing the offer gives beside its store product.
    struct Reward {
        std::string itemKey;  // a shark's type name, "Coins", "Gems" or a shop item's id
        int32_t quantity = 0;
        std::string currencyType;   // "Coins" or "Gems": what a shop item is valued in
        int32_t position = 0;       // its cell; 0: none
        bool hasBeenFused = false;  // folded into the main product's cell
    };

    NewsOffer() : startDateTime(DateTime::Now()), endDateTime(startDateTime) {}

    std::string sku;
    DateTime startDateTime;  // local clock
    DateTime endDateTime;    // local clock
    int32_t priority = 0;
    std::string iapProductID;  // the platform's id of its store product
    int32_t iapProductPosition = 0;
    int32_t iapProductAmount = 0;  // the coins or gems of its store product
    std::string zone;
    int32_t maxViews = 0;   // below 1: no limit
    int32_t frequency = 0;  // seconds between two automatic showings
    std::string title;      // a text key; two of them pick a seasonal card
    std::string description;
    PayingUserState payingUser = PayingUserState::Everyone;
    int32_t appTime = 0;     // seconds
    int32_t totalSpend = 0;  // dollars
    int32_t maxSharkTier = 0;
    std::vector<std::string> itemsOwned;
    std::vector<std::string> itemsNotOwned;
    std::vector<std::string> sharksOwned;
    std::vector<std::string> sharksNotOwned;
    std::vector<std::string> sharksUnlocked;
    std::vector<std::string> sharksLocked;
    int32_t minSessionNumber = 0;
    int32_t daysSinceInstall = 0;  // 0: no test
    int32_t minGameLoops = 0;
    std::optional<std::pair<int32_t, int32_t>> coinsBalanceRange;  // inclusive
    std::optional<std::pair<int32_t, int32_t>> gemsBalanceRange;   // inclusive
    int32_t minIAP = 0;
    int32_t minPromoIAP = 0;
    int32_t daysSinceLastIAP = 0;  // 0: no test
    MainReward mainRewardType = MainReward::CoinsPack;
    int32_t mainRewardAmount = 0;
    SharkType sharkOfferedForIAP = SharkType::none;
    int32_t gemsOfferedForIAP = 0;
    std::vector<Reward> rewards;
    AvailabilityState availableState = AvailabilityState::Pending;
    int32_t timeLastShown = 0;  // Unix seconds, UTC; 0: never
    int32_t numberOfViews = 0;
    float promoCost = 0;
    float discount = 0;  // in percent
    float originalCost = 0;
    std::string formatedCost;
    bool useItemPositions = true;
};

/// A promotion of the newer news format. It carries what an offer carries, so its cards and reports are an offer's;
/// its key is the offer's.
class NewsPromo : public NewsOffer {
public:
    NewsPromo() = default;
    NewsPromo(const NewsPromo&) = delete;
    NewsPromo& operator=(const NewsPromo&) = delete;

    std::string& promoKey = sku;
    bool specialSharksAvailableRequired = false;  // only for a player with a special shark, until the laboratory
};
