#pragma once

#include "regional/store/LocalStoreProduct.h"
#include "sharks/SharkType.h"

namespace QRV {

/// The product that raises one shark's three upgrades to the top at once.
class OneKeyFullLocalStoreProduct : public LocalStoreProduct {
public:
    static constexpr int kFullLevel = 5;

    void addToInventory(TarvoAnalytics::CURRENCY_SOURCES source) override;
    Record doFinalise(const Transaction& transaction) override;
    std::string GetPackTitle() const override;
    SoundEffect SoundToPlayOnPurchase() const override;

    SharkType Shark() const { return shark; }

    SharkType shark = SharkType::reef;
};

}  // namespace QRV
