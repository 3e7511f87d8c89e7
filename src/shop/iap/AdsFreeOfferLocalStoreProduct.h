#pragma once

#include "foundation/Prelude.h"
#include "shop/iap/BasicStoreProduct.h"

/// The store product that switches adverts off for good.
class AdsFreeOfferLocalStoreProduct : public Tarvo::IAP::BasicStoreProduct {
public:
    bool IsBestValue() const override { return false; }
    bool IsPromoPack() const override { return false; }
    std::string AnalyticsType() const override { return "Standard"; }
    std::string AnalyticsAmount() const override { return "0"; }
    /// Switches the adverts off, and keeps the record that does so.
    Ref<Tarvo::IAP::ReconcilableIAP> Finalise(const Ref<Tarvo::IAP::IIAPTransaction>& transaction) override;
    std::string GetPackTitle() const override;
    SoundEffect SoundToPlayOnPurchase() const override;
    std::string ToString() const;

    REGISTERED(AdsFreeOfferLocalStoreProduct, Object);
};
