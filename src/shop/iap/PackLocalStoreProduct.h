#pragma once

#include "foundation/Prelude.h"
#include "shop/iap/ILocalStoreProduct.h"

namespace Tarvo::IAP {

/// A product that gives several goods at once.
class PackLocalStoreProduct : public ILocalStoreProduct {
public:
    /// Whether any of its goods is still missing.
    bool needPurchase() const {
        PENDING();
        return false;
    }

    struct GoodsItem {
        std::string id;
    };
    struct PackGoods {
        std::vector<GoodsItem> ShopItems;
    };

    std::string packName;
    PackGoods Goods;
};

}  // namespace Tarvo::IAP
