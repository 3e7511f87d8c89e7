/*
 * Spends the player's coins and gems on sharks, shark trials, upgrades and shop items. Apart from
 * BuyItem, a purchase works out its price, then passes a continuation to one of the upsell
 * methods, which answers whether the wallet covers the amount, either at once or after offering a
 * top-up. Payment, reports and the change to the shark's record happen inside that continuation,
 * so nothing is charged before the answer. The wallet and the records are shared through
 * SharkStats and are read afresh when needed.
 */
#include "shop/buying/BuyingProgress.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/logging/TarvoLogger.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "offers/discounts/SharkDiscount.h"
#include "regional/shell/currency/Currency.h"
#include "shop/catalog/ShopItem.h"
#include "shop/popups/Popup_IAP_Store.h"
#include "ui/framework/PopupManager.h"

namespace Analytics = TarvoAnalytics;
using Analytics::EIAPStoreOrigin;
using Analytics::ETopUpOrigin;

namespace {

constexpr auto kAnimated = SharkStats::EAddCurrencyMode::Animated;
// Stands in where an upgrade has no price, because GetSharkUpgradeCoins returns a plain int. The
// purchase itself works from the optional cost and does not see this number.
constexpr int kPriceOfUnknownUpgrade = 12345678;

// The pointer to member lets one path read and raise whichever level was chosen, while the other
// two fields label it in the reports.
struct UpgradeKind {
    int SharkProgress::* level;
    ETopUpOrigin origin;
    Analytics::ATTRIBUTES attribute;
};

// The position in this table is the kind that callers pass: 0 is bite, 1 speed and 2 boost. A new
// order would make callers buy a different attribute.
constexpr UpgradeKind kUpgradeKinds[] = {
    {&SharkProgress::biteLevel, ETopUpOrigin::BuyUpgradeBite, Analytics::ATTRIBUTES::Bite},
    {&SharkProgress::speedLevel, ETopUpOrigin::BuyUpgradeSpeed, Analytics::ATTRIBUTES::Speed},
    {&SharkProgress::boostLevel, ETopUpOrigin::BuyUpgradeBoost, Analytics::ATTRIBUTES::Boost},
};

struct Price {
    // Looks at the wallet on every call, so the same price can be tested again after a top-up.
    bool IsCovered() const {
        const Ref<SharkStats> wallet = SharkStats::OfRoot();
        return (gems ? wallet->PremiumCurrency : wallet->Currency) >= amount;
    }
    // Subtracts without checking, so the balance has to be tested beforehand.
    void Pay() const {
        if (gems) return SharkStats::OfRoot()->AddPremiumCurrency(-amount, kAnimated);
        SharkStats::OfRoot()->AddCurrency(-amount, kAnimated);
    }

    bool gems;
    int amount;
};

Price PriceOf(const SharkRecord& shark, const Ref<SharkDiscount>& discount, bool gems) {
    // With a discount, both currencies take their price from it, even one that it does not cut;
    // PriceToBuy filters that case out.
    if (discount) return {gems, gems ? discount->gemsWithDiscount : discount->coinsWithDiscount};
    return {gems, gems ? shark.PriceInGems() : shark.PriceInCoins()};
}

/// A discount's price stands only for a currency that it cuts; the other keeps the catalogue price.
Price PriceToBuy(const SharkRecord& shark, const Ref<SharkDiscount>& discount, bool gems) {
    // With a gemsDiscount of 0.2 and a coinsDiscount of 0, a gem purchase takes the discount's
    // price and a coin purchase the catalogue's.
    const float fraction = !discount ? 0 : gems ? discount->gemsDiscount : discount->coinsDiscount;
    return PriceOf(shark, fraction > 0 ? discount : nullptr, gems);
}

// The discount affects only the report here; it is already part of the price.
void PayForShark(SharkType shark, Price price, const Ref<SharkDiscount>& discount) {
    price.Pay();
    const auto report = price.gems ? Analytics::ReportBoughtSharkWithGems : Analytics::ReportBoughtSharkWithCoins;
    report(shark, price.amount, discount.Get(), discount ? "sharkDiscount" : "sharkShop");
}

void HandOver(SharkRecord& shark) { shark.m_progress.buyLocked = shark.m_progress.playLocked = false; }

/// Nothing for an unknown kind, or at the last level.
std::optional<int> NextUpgradeCost(const SharkRecord& shark, int kind) {
    // The range check must come before the table is indexed, since kind arrives unchecked from the
    // caller.
    if (kind < 0 || kind >= std::ssize(kUpgradeKinds)) return std::nullopt;
    const int level = shark.m_progress.*kUpgradeKinds[kind].level;
    // The entry at the current level is the price of the next one. With five entries, level 4
    // still has a price and level 5 has none.
    if (level < 0 || level >= std::ssize(shark.costPerLevel())) return std::nullopt;
    return shark.costPerLevel()[level];
}

void OfferTopUp(Price price, ETopUpOrigin origin, Action<bool> continuation) {
    // The answer depends on the wallet when the popup closes, not on how it was closed: a player
    // who bought too little still gets false.
    PopupManager::Instance()->OpenIAPTopUp(price.gems, price.amount, EIAPStoreOrigin::TopUpButton, origin,
                                           {kNoOwner, [=](ECloseAction) { continuation(price.IsCovered()); }});
}

/// The store is already open, so its own gem tab stands in for the top-up.
void OfferGemTab(const Handle<Popup_IAP_Store>& store, Price price, Action<bool> continuation) {
    const auto onGemsPurchased = [=] {
        // Once there are enough gems, the store returns to the coin tab before the purchase goes
        // on. Otherwise it stays on the gems and the continuation hears false.
        if (price.IsCovered()) store->Setup(EIAPTab::Coins, true, EIAPStoreOrigin::StoreTabButton);
        continuation(price.IsCovered());
    };
    const auto showGems = [=] {
        store->Setup(EIAPTab::Gems, true, EIAPStoreOrigin::TopUpButton);
        // Assigned and not added, so a newer offer replaces the handler of an earlier one.
        store->OnGemsPurchased = {store, onGemsPurchased};
    };
    const Ref<Localization> texts = Localization::instance();
    PopupManager::Instance()->ShowNotification(
        texts->Get("TID_NOT_ENOUGH_CURRENCY_COINSXGEMS", texts->Get("FE_POPUP_IAP_GEMS_LOWERCASE")), {store, showGems});
}

}  // namespace

void BuyingProgress::UpsellWithX(bool gems, int amountNeeded, TopUpOrigin origin, Action<bool> continuation) {
    if (gems) return UpsellWithGems(amountNeeded, origin, std::move(continuation));
    UpsellWithCoins(amountNeeded, origin, std::move(continuation));
}

void BuyingProgress::UpsellWithCoins(int coinsNeeded, TopUpOrigin origin, Action<bool> continuation) {
    // An amount of 0 counts as an error and not as a free purchase: the continuation gets false
    // and no popup opens.
    if (coinsNeeded < 1) {
        Tarvo::TarvoLogger::LogError("BuyingProgress.UpsellWithCoins() coinsNeeded cannot be 0 or negative");
        return continuation(false);
    }
    const Price price{false, coinsNeeded};
    // The continuation runs before this method returns when the balance suffices, so callers must
    // have their state ready before they call.
    if (price.IsCovered()) return continuation(true);
    OfferTopUp(price, origin, std::move(continuation));
}

void BuyingProgress::UpsellWithGems(int gemsNeeded, TopUpOrigin origin, Action<bool> continuation) {
    if (gemsNeeded < 1) {
        Tarvo::TarvoLogger::LogError("BuyingProgress.UpsellWithGems() gemsNeeded cannot be 0 or negative");
        return continuation(false);
    }
    const Price price{true, gemsNeeded};
    if (price.IsCovered()) return continuation(true);
    // Only gems need this branch, as they can be wanted while the player is already in the store.
    if (const auto store = PopupManager::Instance()->GetCurrentPopup<Popup_IAP_Store>()) {
        return OfferGemTab(store, price, std::move(continuation));
    }
    OfferTopUp(price, origin, std::move(continuation));
}

void BuyingProgress::BuyShark(SharkType shark, const Ref<SharkDiscount>& discount, Action<bool> callback,
                              bool useGemsToBuySpecialShark) {
    if (shark == SharkType::none) return;
    // Taken before the shark is handed over, so that finish can tell whether this purchase raised
    // it.
    const int progression = Analytics::GetMaxSharkProgression();
    const Ref<SharkRecord> record = SharkStats::OfRoot()->GetStats(shark);
    const bool wasBuyLocked = record->m_progress.buyLocked;
    // With neither lock set the shark is already owned, so nothing is charged.
    if (!record->IsBuyLocked() && !record->m_progress.playLocked) return callback(false);

    // A shark that is still buy-locked is paid for in gems, which opens it early; one that is only
    // play-locked costs coins unless the caller asks for gems.
    const Price price = PriceToBuy(*record, discount, record->IsBuyLocked() || useGemsToBuySpecialShark);
    const auto finish = [=](bool covered) {
        if (!covered) return callback(false);
        PayForShark(shark, price, discount);
        // Uses the copy taken before the purchase, because HandOver clears the lock.
        if (wasBuyLocked) Analytics::ReportSharkUnlocked(shark);
        HandOver(*record);
        if (const int reached = Analytics::GetMaxSharkProgression(); reached > progression) {
            Analytics::ReportPlayerProgression(ToText(reached));
        }
        // Saved after both the payment and the unlocking, so that the save holds the two together.
        Rozu::SaveGame();
        BattlePassManager::Instance()->TryEnableBattlePass();
        callback(true);
    };
    Analytics::ReportUpsellSetup_BuyShark(shark);
    UpsellWithX(price.gems, price.amount, ETopUpOrigin::BuyShark, {this, finish});
}

void BuyingProgress::BuyEvolvedShark(SharkType shark, const Ref<SharkDiscount>& discount, Action<bool> callback,
                                     std::optional<int> cost, bool isGem) {
    BuyEvolvedSharkTarvo(shark, discount, std::move(callback), cost, isGem);
}

void BuyingProgress::BuyEvolvedSharkTarvo(SharkType shark, const Ref<SharkDiscount>& discount, Action<bool> callback,
                                          std::optional<int> cost, bool isGem) {
    const Ref<SharkRecord> record = SharkStats::OfRoot()->GetStats(shark);
    // A coin price of 0 means that the shark sells for gems: 0 coins and 300 gems give a price of
    // 300 gems. A cost given by the caller overrides this choice and the discount's amount.
    const bool hasCoinPrice = PriceOf(*record, discount, false).amount != 0;
    const Price price = cost ? Price{isGem, *cost} : PriceOf(*record, discount, !hasCoinPrice);
    const auto finish = [=](bool covered) {
        if (!covered) return;
        PayForShark(shark, price, discount);
        HandOver(*record);
        callback(true);
        // The next shark's buy lock goes only after the callback has run, so the callback must not
        // count on it being lifted.
        SharkStats::OfRoot()->RemoveBuyLockFromNextShark(record->baseSharkType());
    };
    Analytics::ReportUpsellSetup_BuyShark(shark);
    UpsellWithX(price.gems, price.amount, ETopUpOrigin::BuyShark, {this, finish});
}

// Charges for a trial and leaves the shark's locks as they are. Payment goes through QRV::Currency
// so that it carries the trial as its source.
void BuyingProgress::buySharkEvolvedTrial(int costGems, SharkType shark, Action<bool> callback) {
    const auto finish = [=](bool covered) {
        if (covered) {
            QRV::Currency::minusGems(costGems, Analytics::CURRENCY_SOURCES::shark_trial, EnumName(shark), 1, kAnimated);
        }
        callback(covered);
    };
    UpsellWithGems(costGems, ETopUpOrigin::BuyShark, {this, finish});
}

Task<bool> BuyingProgress::BuySharkWithAdsAsync(SharkType) { co_return false; }

void BuyingProgress::BuySharkUpgrade(SharkType shark, int kind, Action<bool> callback) {
    // Supplies the step that follows a successful upgrade; BuySharkUpgradeTarvo takes it as an
    // argument so that a caller can choose another.
    BuySharkUpgradeTarvo(shark, kind, std::move(callback),
                         {SharkStats::OfRoot(), &SharkStats::checkUnlockBuyNextShark});
}

void BuyingProgress::BuySharkUpgradeTarvo(SharkType shark, int kind, Action<bool> callback,
                                          Action<Ref<SharkRecord>> afterUpgrade) {
    const Ref<SharkRecord> record = SharkStats::OfRoot()->GetStats(shark);
    const std::optional<int> cost = NextUpgradeCost(*record, kind);
    if (!cost) return callback(false);

    const UpgradeKind upgrade = kUpgradeKinds[kind];
    const Price price{false, *cost};
    // Remembered for finish, which must close the top-up funnel only if it was opened here; by
    // then the balance may have changed.
    const bool needsTopUp = !price.IsCovered();
    if (needsTopUp) {
        Analytics::ReportTopUpFunnel(Analytics::ETopUpAction::ConfirmPopup_viewed, upgrade.origin, "none", "none");
        // Reports the shortfall: a cost of 500 with 320 coins in the wallet gives 180.
        Analytics::ReportUpsellSetup_Attribute(EnumName(upgrade.origin), *cost - SharkStats::OfRoot()->Currency);
    }
    const auto finish = [=](bool covered) {
        if (needsTopUp) Analytics::ReportTopUpFunnelStart(covered);
        // The balance is tested once more right before paying, since Pay itself does not check.
        if (!covered || !price.IsCovered()) return callback(false);
        price.Pay();
        // Raised before the report and afterUpgrade, so both see the new level: from 2, the report
        // says 3.
        const int level = ++(record->m_progress.*upgrade.level);
        Analytics::ReportBoughtAttribute(shark, EnumName(upgrade.attribute), level, price.amount);
        afterUpgrade(record);
        callback(true);
    };
    UpsellWithCoins(price.amount, upgrade.origin, {this, finish});
}

int BuyingProgress::GetSharkUpgradeCoins(SharkType shark, int kind) const {
    return NextUpgradeCost(*SharkStats::OfRoot()->GetStats(shark), kind).value_or(kPriceOfUnknownUpgrade);
}

// Pays and reports at once, with no upsell. The caller must have made sure of the balance
// beforehand, and granting the item is not done here.
void BuyingProgress::BuyItem(const Ref<ShopItem>& item, std::string_view setSku) {
    const bool equipable = item->IsEquipable();
    // An item that can be carried five at a time is reported as a consumable; one with a limit of
    // 1 goes under its own item type.
    const bool consumable = !equipable && item->MaxCarryable() > 1;
    if (!equipable) Analytics::ReportBoughtItemByName(item->id);

    const Price price{item->IsPaidInGems(), item->DiscountedPrice()};
    price.Pay();
    const auto report = price.gems ? Analytics::ReportBoughtItemWithGems : Analytics::ReportBoughtItemWithCoins;
    report(consumable ? "Consumable" : EnumName(item->itemtype), item->id, price.amount, consumable, equipable,
           "shopItems", setSku);
}
