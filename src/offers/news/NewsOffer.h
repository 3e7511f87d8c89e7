#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

/// An offer that the news feed delivers.
class NewsOffer : public Object {
public:
    CLASS_ENUM(MainReward, CoinsPack, GemsPack, SharkPack);

    std::string sku;
    std::string iapProductID;  // the platform's id of its store product
    std::string zone;
    MainReward mainRewardType = MainReward::CoinsPack;
    float discount = 0;  // in percent
    int32_t numberOfViews = 0;
    DateTime endDateTime;
};
