#pragma once

#include <span>

#include "analytics/facade/AnalyticsEnums.h"
#include "foundation/Prelude.h"
#include "shop/iap/ReconcilableIAP.h"

enum class SharkType : int;
enum class SoundEffect : int;

namespace QRV {

/// One shop item in a pack.
struct ShopItemIAP {
    const std::string& ID() const { return id; }
    int Amount() const { return amount; }
    void addToInventory() const;
    /// What the player cannot carry of it, at its prices.
    void back(int& coins, int& gems) const;
    /// Its name, with "X" and the amount from two on; empty for an item the shop lacks.
    std::string getTitle() const;
    /// False, with the reason, when the player owns one already.
    bool needPurchaseDO(std::string& reason) const;
    bool needPurchase() const;

    std::string id;  // of the shop's catalogue
    int amount = 1;
};

/// What a pack grants.
class Goods : public Object {
public:
    std::span<const SharkType> Sharks() const { return sharks; }
    std::span<const ShopItemIAP> ShopItems() const { return shopItemIaps; }
    int Coins() const { return coins; }
    int Gems() const { return gems; }
    SoundEffect SoundToPlayOnPurchase() const;
    /// False once one of its sharks is playable or one of its items is owned.
    bool needPurchase() const;

    void addToInventory(TarvoAnalytics::CURRENCY_SOURCES source) const;
    /// What its items give back that the player cannot carry.
    void back(int& coinsBack, int& gemsBack) const;
    /// Grants again what a lost save had, and names it.
    std::string doRestore() const;
    Ref<Tarvo::IAP::ReconcilableIAP> generateReconcilableIAP(Tarvo::IAP::ReconcilableIAP::EType type,
                                                             const std::string& transactionId) const;
    std::string getTitle() const;
    static std::string separator(const std::string& text);

    std::vector<SharkType> sharks;  // the first is the pack's headline shark
    std::vector<ShopItemIAP> shopItemIaps;
    int gems = 0;
    int coins = 0;
    int honor = 0;
};

}  // namespace QRV
