#pragma once

#include "regional/store/Goods.h"
#include "regional/store/LocalStoreProduct.h"

namespace QRV {

/// A pack: sharks, shop items, coins, gems and honour at once.
class PackLocalStoreProduct : public LocalStoreProduct {
public:
    void addToInventory(TarvoAnalytics::CURRENCY_SOURCES source) override;
    Record doFinalise(const Transaction& transaction) override;
    std::string GetPackTitle() const override;
    SoundEffect SoundToPlayOnPurchase() const override;
    /// Grants its goods again for a lost save, and names them.
    virtual std::string doRestore(const Transaction& transaction);

    const QRV::Goods& Goods() const { return *goods; }
    /// Whether the player lacks all of its sharks and items.
    bool needPurchase() const { return goods->needPurchase(); }

    Ref<QRV::Goods> goods = New<QRV::Goods>();
    Transaction lastTransaction;  // of its last purchase
};

/// A pack that pays back, in coins and gems, those of its items that the player cannot carry.
class BackLocalStoreProduct : public PackLocalStoreProduct {
public:
    void addToInventory(TarvoAnalytics::CURRENCY_SOURCES source) override;
};

}  // namespace QRV
