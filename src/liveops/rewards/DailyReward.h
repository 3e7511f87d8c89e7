#pragma once

#include "foundation/Prelude.h"

/// One day of the reward calendar: `DailyRewardManager::Reward`.
class DailyReward : public Object {
public:
    std::string sku;  // a shark or an item that is given instead of the currency
    std::string type = "Coins";
    int amount = 1;
    std::string currencyIconName;
    bool skuRewarded = false;
    bool x2Available = false;

    REGISTERED(DailyReward, Object);
};
