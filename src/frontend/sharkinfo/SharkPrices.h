#pragma once

#include "app/catalog/SharkRecord.h"
#include "offers/discounts/SharkDiscount.h"

/// What a shark costs under a discount, which may be empty or may cut only one of the two prices.
struct SharkPrices {
    SharkPrices(const SharkRecord& shark, const Ref<SharkDiscount>& discount)
        : coins(discount && discount->coinsDiscount > 0 ? discount->coinsWithDiscount : shark.PriceInCoins()),
          gems(discount && discount->gemsDiscount > 0 ? discount->gemsWithDiscount : shark.PriceInGems()) {}

    int coins;
    int gems;
};
