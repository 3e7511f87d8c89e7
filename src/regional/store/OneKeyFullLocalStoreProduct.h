#pragma once

#include "sharks/SharkType.h"
#include "shop/iap/ILocalStoreProduct.h"

namespace QRV {

/// The product that raises one shark's three upgrades to level five.
class OneKeyFullLocalStoreProduct : public Tarvo::IAP::ILocalStoreProduct {
public:
    std::string ProductIdentifier() const override {
        PENDING();
        return {};
    }
    std::string GetPackTitle() const override {
        PENDING();
        return {};
    }
    std::string AnalyticsName() const {
        PENDING();
        return {};
    }
    /// As the store shows it, with the currency's sign.
    std::string FormattedPrice() const {
        PENDING();
        return {};
    }

    SharkType shark = SharkType::reef;
};

}  // namespace QRV
