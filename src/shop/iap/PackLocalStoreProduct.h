#pragma once

#include "shop/iap/ILocalStoreProduct.h"

/// A regional store product that holds several goods.
class PackLocalStoreProduct : public Tarvo::IAP::ILocalStoreProduct {
public:
    struct GoodsItem {
        std::string id;
    };
    struct PackGoods {
        std::vector<GoodsItem> ShopItems;
    };

    std::string ProductIdentifier() const override {
        PENDING();
        return {};
    }
    std::string GetPackTitle() const override {
        PENDING();
        return {};
    }
    float UsdPriceEstimation() const override {
        PENDING();
        return 0;
    }

    PackGoods Goods;
};
