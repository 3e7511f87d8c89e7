#pragma once

#include "regional/store/Brisak.h"
#include "sharks/SharkType.h"

namespace QRV {

/// A tier pack, which only a hand-made product settings asset would hold; the edition's table makes none.
class TierPackLocalStoreProduct : public Object, public IIAPBrisak {
public:
    std::optional<PurchaseData> generatePurchaseData() const override;
    bool canReissue(const std::string& propID) const override;
    /// True for its package, but grants nothing.
    bool redeem(const std::string& redeemCode) override;
    std::string Discount() const;
    std::string OriginalPrice() const { return originalPrice; }

    std::string m_analyticsName;
    std::string m_productIdentifier;
    int m_usdPriceEstimation = 0;
    std::string m_packTitle;
    SharkType m_sharkType = SharkType::none;
    std::string m_shopItemUsed;
    std::string m_rewardedBaby;
    std::string m_rewardedItem;
    int m_rewardedCoins = 0;
    int m_rewardedGems = 0;
    std::string originalPrice;
    std::string discount;
    Brisak brisak;
};

/// Settings of the tier packs, which nothing reads.
struct TierPacksManager {
    static inline bool remotelyEnabled = true;
    static constexpr int maxTimeInShop = 259'200;  // seconds: three days
};

}  // namespace QRV
