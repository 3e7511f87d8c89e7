#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

/// An offer that the news feed delivers.
class NewsOffer : public Object {
public:
    CLASS_ENUM(MainReward, CoinsPack, GemsPack, SharkPack);

    /// One thing the offer gives beside its store product.
    struct Reward {
        std::string itemKey;  // a shark's type name, "Coins", "Gems" or a shop item's id
        int32_t quantity = 0;
    };

    std::string sku;
    std::string title;         // a text key; two of them pick a seasonal card
    std::string iapProductID;  // the platform's id of its store product
    std::string zone;
    MainReward mainRewardType = MainReward::CoinsPack;
    float discount = 0;            // in percent
    int32_t iapProductAmount = 0;  // the coins or gems of its store product
    SharkType sharkOfferedForIAP = SharkType::none;
    std::vector<Reward> rewards;
    int32_t numberOfViews = 0;
    DateTime endDateTime;
};

/// A promotion of the newer news format. It carries what an offer carries, so its cards and reports are an offer's.
class NewsPromo : public NewsOffer {};
