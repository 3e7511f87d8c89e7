#pragma once

#include "foundation/Prelude.h"
#include "regional/store/Brisak.h"
#include "shop/iap/BasicStoreProduct.h"

namespace Tarvo::IAP {

/// The premium or the fast pass of the battle pass, sold for money through the operator. Which of the two it is, its
/// local id tells; the pass itself is granted by the battle pass manager, also when the purchase arrives late.
class BattlePassLocalStoreProduct : public BasicStoreProduct, public QRV::IIAPBrisak {
public:
    bool IsBestValue() const override { return false; }
    bool IsPromoPack() const override { return false; }
    std::string AnalyticsType() const override { return "Standard"; }
    std::string AnalyticsAmount() const override { return "0"; }
    SoundEffect SoundToPlayOnPurchase() const override;
    std::string GetPackTitle() const override;
    const std::string& LocalID() const { return m_localId; }
    Ref<ReconcilableIAP> Finalise(const Ref<IIAPTransaction>& transaction) override;
    std::string ToString() const;

    std::optional<PurchaseData> generatePurchaseData() const override;
    bool canReissue(const std::string& propID) const override;
    bool redeem(const std::string& redeemCode) override;

    std::string m_tidTitle;
    std::string m_localId;
    QRV::Brisak brisak;

    REGISTERED(BattlePassLocalStoreProduct, Object);
};

}  // namespace Tarvo::IAP
