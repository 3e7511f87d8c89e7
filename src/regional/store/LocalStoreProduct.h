#pragma once

#include "analytics/facade/AnalyticsEnums.h"
#include "regional/store/Brisak.h"
#include "shop/iap/ILocalStoreProduct.h"

namespace QRV {

/// The base of the edition's own real-money products: packs, back packs and one-key-fulls. It is sold through the
/// operator, who also reissues its orders and gives it for gift codes.
class LocalStoreProduct : public Object, public Tarvo::IAP::ILocalStoreProduct, public IIAPBrisak {
public:
    using Transaction = Ref<Tarvo::IAP::IIAPTransaction>;
    using Record = Ref<Tarvo::IAP::ReconcilableIAP>;

    std::string ProductIdentifier() const override { return productIdentifier; }
    void SetProductIdentifier(std::string id) override { productIdentifier = std::move(id); }
    Ref<Tarvo::IAP::IRemoteStoreProductInfo> RemoteProductInfo() const override { return remoteProductInfo; }
    void SetRemoteProductInfo(Ref<Tarvo::IAP::IRemoteStoreProductInfo> info) override {
        remoteProductInfo = std::move(info);
    }
    int UsdPriceEstimation() const override { return usdPriceEstimation; }
    bool IsBestValue() const override { return false; }
    bool IsPromoPack() const override { return false; }
    std::string AnalyticsName() const override { return analyticsName; }
    std::string AnalyticsType() const override { return "Pack"; }
    std::string AnalyticsAmount() const override { return "1"; }
    /// Grants it as a purchase, then keeps the record of what it gave.
    Record Finalise(const Transaction& transaction) override;

    std::optional<PurchaseData> generatePurchaseData() const override;
    bool canReissue(const std::string& propID) const override;
    bool redeem(const std::string& redeemCode) override;

    virtual void addToInventory(TarvoAnalytics::CURRENCY_SOURCES source) = 0;
    /// What the edition notes of a pack granted for a payment: a one-time pack is bought, a random shark pack owes its
    /// gem roll, a card's order waits for the game server. Not for a gift code.
    void notePaidGrant(const std::string& orderId) const;
    virtual Record doFinalise(const Transaction& transaction) = 0;

    bool NeedCountTowardsRecharge() const { return needCountTowardsRecharge; }
    const Brisak& BrisakSettings() const { return brisak; }
    /// "X_DISCOUNT" with the figure, or nothing without a discount.
    std::string Discount() const;
    std::string PackName() const;
    std::string OriginalPrice() const { return originalPrice; }
    std::string Description() const;

    std::string analyticsName;  // also its key in the regional catalogue
    std::string productIdentifier;
    int usdPriceEstimation = 0;  // whole yuan
    std::string originalPrice;   // the crossed-out price, shown as it stands
    std::string discount;        // empty for none
    std::string packName;        // text key
    std::string description;     // text key
    Brisak brisak;
    bool needCountTowardsRecharge = false;
    Ref<Tarvo::IAP::IRemoteStoreProductInfo> remoteProductInfo;
};

}  // namespace QRV
