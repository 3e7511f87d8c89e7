#pragma once

#include "engine/core/Decimal.h"
#include "foundation/Prelude.h"
#include "regional/store/Brisak.h"
#include "shop/iap/BasicStoreProduct.h"

namespace Tarvo::IAP {

/// The text form that every kind of product shares: its name, `middle` saying what it sells, the store's price and the
/// estimate.
std::string LocalStoreProductText(const ILocalStoreProduct& product, std::string_view middle);

/// A pack of coins or of gems sold for real money through the operator. Its first purchase on an account gives twice
/// its count, marked in the save per product id; gift codes and the pack's base count in the record never double.
class CurrencyLocalStoreProduct : public BasicStoreProduct, public QRV::IIAPBrisak {
public:
    bool IsBestValue() const override { return m_isBestValue; }
    bool IsPromoPack() const override { return m_isPromoPack; }
    std::string AnalyticsAmount() const override { return std::to_string(Count()); }
    Ref<ReconcilableIAP> Finalise(const Ref<IIAPTransaction>& transaction) override;
    std::string GetPackTitle() const override;
    std::string ToString() const;

    std::optional<PurchaseData> generatePurchaseData() const override;
    bool canReissue(const std::string& propID) const override;
    bool redeem(const std::string& redeemCode) override;

    bool IsGreatValue() const { return isGreatValue; }
    int OldPrice() const { return oldPrice; }
    /// Coins or gems for one unit of the price, to compare packs by.
    Decimal AmountPerPrice() const;
    /// What a purchase showed last; the pack's count until one has.
    int GetUIShowNum();
    void SetUIShowNum(int amount) { _uiShowNum = amount; }

    bool m_isBestValue = false;
    bool m_isPromoPack = false;
    int _uiShowNum = 0;  // 0 until set
    bool isGreatValue = false;
    int oldPrice = 0;
    QRV::Brisak brisak;

protected:
    virtual int Count() const = 0;
    virtual bool IsGems() const = 0;
    /// Twice the count on the pack's first purchase, which it marks; the count otherwise. Once per granted purchase.
    int GrantedCount();
};

class CoinsLocalStoreProduct : public CurrencyLocalStoreProduct {
public:
    std::string AnalyticsType() const override { return "Standard"; }
    SoundEffect SoundToPlayOnPurchase() const override;
    int NumCoins() const { return m_numCoins; }
    int GetCoinsNum() { return GrantedCount(); }

    int m_numCoins = 0;  // before the first purchase's doubling

private:
    int Count() const override { return m_numCoins; }
    bool IsGems() const override { return false; }
};

class GemsLocalStoreProduct : public CurrencyLocalStoreProduct {
public:
    std::string AnalyticsType() const override { return "Premium"; }
    SoundEffect SoundToPlayOnPurchase() const override;
    int NumGems() const { return m_numGems; }
    int GetGemsNum() { return GrantedCount(); }

    int m_numGems = 0;  // before the first purchase's doubling

private:
    int Count() const override { return m_numGems; }
    bool IsGems() const override { return true; }
};

/// A shark sold for real money. This edition sells none, and a purchase of one grants nothing by itself.
class SharkOfferLocalStoreProduct : public BasicStoreProduct {
public:
    bool IsBestValue() const override { return m_isBestValue; }
    bool IsPromoPack() const override { return m_isPromoPack; }
    std::string AnalyticsType() const override { return "Shark"; }
    std::string AnalyticsAmount() const override { return "1"; }
    Ref<ReconcilableIAP> Finalise(const Ref<IIAPTransaction>& transaction) override;
    std::string GetPackTitle() const override;
    SoundEffect SoundToPlayOnPurchase() const override;
    std::string ToString() const;

    bool m_isBestValue = false;
    bool m_isPromoPack = false;
};

}  // namespace Tarvo::IAP
