/*
 * Wraps a store product together with the extra rewards of an offer, so that one purchase grants
 * both. The constructor settles what the product itself gives, and Finalise marks the offer as
 * purchased, grants the product's part, then the rewards, and returns a record of all of it for
 * the transaction. GetPackTitle names the same contents, and generatePurchaseData puts that title
 * on the operator's payment. The wrapper must be given a product, since it reads from it while
 * being constructed.
 */
#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "liveops/rewards/AFKManager.h"
#include "offers/news/NewsOfferManager.h"
#include "regional/identity/OperatorRecords.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/IIAPTransaction.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/ReconcilableIAP.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"

namespace {

using Mode = SharkStats::EAddCurrencyMode;
using Tarvo::IAP::ILocalStoreProduct;

constexpr const char* kSourceType = "promo";

std::string Localized(std::string_view key) { return Localization::instance()->Get(key); }

/// Adds the currency and lets it fly to its counter from the middle of the screen.
void GrantCurrency(bool gems, int amount) {
    SharkStats& stats = *SharkStats::OfRoot();
    if (gems) {
        stats.AddPremiumCurrency(amount, Mode::None);
    } else {
        stats.AddCurrency(amount, Mode::None);
    }
    const Handle<CurrencyManager> bar = CurrencyManager::Instance();
    const Handle<GUIRoot> root = GUIRoot::Instance();
    // The balance has already been raised, so without the bar or the root only the animation is
    // left out.
    if (bar && root) {
        bar->PlayCurrencies(root->GetTransform()->Position(), amount,
                            gems ? ECurrencyType::Gems : ECurrencyType::Coins);
    }
}

/// A report that fails must not keep the rest of the grant from being given.
void ReportEarned(int usdEstimate, std::string_view item, std::string_view type) {
    try {
        TarvoAnalytics::ReportVirtualGoodEarned(usdEstimate, item, "IAP", type, 1, kSourceType);
    } catch (const std::exception& error) {
        Log::Warning(Concat("The report of ", item, " from an offer failed: ", error.what()));
    }
}

}  // namespace

// m_productIdentifier and m_remoteProductInfo are read through m_iapProduct. Members are
// initialised in the order of their declaration, so m_iapProduct has to be declared before both.
NewsOfferManager::OfferProduct::OfferProduct(Ref<ILocalStoreProduct> product, std::string promoKey, Rewards rewards,
                                             SharkType sharkOfferedForIAP, int gemsOfferedForIAP)
    : m_iapProduct(std::move(product)),
      m_promoKey(std::move(promoKey)),
      m_rewards(std::move(rewards)),
      m_productIdentifier(m_iapProduct->ProductIdentifier()),
      m_remoteProductInfo(m_iapProduct->RemoteProductInfo()) {
    using namespace Tarvo::IAP;
    // At most one of coins, gems and shark is set from the store product. The shark and gem
    // arguments count only for a shark offer, and there the gems are used only when no shark is
    // named.
    if (const auto coins = m_iapProduct.As<CoinsLocalStoreProduct>()) {
        m_numCoins = coins->NumCoins();
    } else if (const auto gems = m_iapProduct.As<GemsLocalStoreProduct>()) {
        m_numGems = gems->NumGems();
    } else if (m_iapProduct.As<SharkOfferLocalStoreProduct>()) {
        m_Shark = sharkOfferedForIAP;
        if (m_Shark == SharkType::none) m_numGems = gemsOfferedForIAP;
    }
}

Ref<Tarvo::IAP::ReconcilableIAP> NewsOfferManager::OfferProduct::Finalise(
    const Ref<Tarvo::IAP::IIAPTransaction>& transaction) {
    // The offer is marked before anything is given, ahead of all the grants that follow.
    AddToPurchased();
    if (m_numCoins > 0) GrantCurrency(false, m_numCoins);
    if (m_numGems > 0) GrantCurrency(true, m_numGems);
    if (m_Shark != SharkType::none) BuyShark(m_Shark);
    const Ref<ILocalStoreProduct> bought =
        Tarvo::InAppPurchase::Instance()->GetByProductId(transaction->ProductIdentifier());
    // The estimate is used only in the reports of earned goods; for a product id that the shop
    // does not find it is 0 and the grant goes on.
    const int usdEstimate = bought ? bought->UsdPriceEstimation() : 0;
    for (const auto& [key, quantity] : m_rewards) GrantReward(key, quantity, usdEstimate);
    // Carries the transaction id with the coins, gems, shark and rewards that were granted, so the
    // record has to change along with the grants above.
    return New<Tarvo::IAP::ReconcilableIAP>(Tarvo::IAP::ReconcilableIAP::EType::PurchasePromoOfferReconcilableData,
                                            transaction->TransactionId(), m_numCoins, m_numGems, m_Shark, std::nullopt,
                                            m_rewards, "", "");
}

// Sharks and currencies are recognised by key, and everything else goes to the inventory as a shop
// item. Currencies are reported as collected coins or gems and do not go through
// ReportItemObtained.
void NewsOfferManager::OfferProduct::GrantReward(const std::string& key, int quantity, int usdEstimate) const {
    using TarvoAnalytics::CURRENCY_SOURCES;
    if (GameProgress::IsRewardSkuAShark(key)) {
        // An already owned shark is left as it is, but it is still reported as obtained and
        // earned.
        BuyShark(SharkStats::ParseSharkType(key));
        ReportItemObtained(key);
        return ReportEarned(usdEstimate, key, "Shark");
    }
    if (key == "Coins" || key == "Gems") {
        const bool gems = key == "Gems";
        GrantCurrency(gems, quantity);
        if (gems) return TarvoAnalytics::ReportGemsCollected(quantity, CURRENCY_SOURCES::IAPPromoOffer);
        return TarvoAnalytics::ReportCoinsCollected(quantity, CURRENCY_SOURCES::IAPPromoOffer);
    }
    GrantShopItem(key, quantity, usdEstimate);
}

void NewsOfferManager::OfferProduct::GrantShopItem(const std::string& key, int quantity, int usdEstimate) const {
    InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    // Items that this one depends on are added first, and only where they are missing. If it needs
    // two and the player has one, the other is added and then the item itself.
    for (const std::string& required : GetItemsRequiredToObtainThisOne(key)) {
        if (!inventory.HasBoughtItem(required)) inventory.AddItemToInventory(required, quantity, false);
    }
    inventory.AddItemToInventory(key, quantity, false);
    // Looked up after the grant, so a key that the shop does not know still reaches the inventory.
    // It is then reported with the type "Unknown" and the menu is left alone.
    const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(key);
    ReportEarned(usdEstimate, key, item ? std::string(EnumName(item->itemtype)) : "Unknown");
    if (const auto menu = MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>(); menu && item) {
        // The rebuild comes before the scroll, so that the scroll works on the list as it is after
        // the grant.
        menu->OnTryRebuildShopItems();
        menu->AutoScrollTo(item);
    }
    ReportItemObtained(key);
}

// Appends without looking for the key. SetOfferToPurchased does look first, so it adds no second
// entry when it runs after this.
void NewsOfferManager::OfferProduct::AddToPurchased() const { offersAlreadyPurchased.push_back(m_promoKey); }

void NewsOfferManager::OfferProduct::BuyShark(SharkType shark) const {
    SharkProgress& progress = SharkStats::OfRoot()->GetStats(shark)->m_progress;
    // One lock is enough for the shark to count as not owned. With both open nothing changes, and
    // AFKManager is not told of a purchase.
    if (!progress.buyLocked && !progress.playLocked) return;
    progress.buyLocked = progress.playLocked = false;
    if (const auto& expeditions = AFKManager::Instance()) expeditions->OnSharkBought();
}

void NewsOfferManager::OfferProduct::ReportItemObtained(std::string_view item) const {
    TarvoAnalytics::ReportOfferItemObtained(m_promoKey, item);
}

// Starts from the product's own title, which a shark's name or a shark offer's gem amount
// replaces, then appends each reward after a comma. A title "Pack" with 1000 coins and three of an
// item reads as "Pack", then 1000 and the word for coins, then "3x" joined to the item's name. A
// single item gets no count, and a key that the shop does not know adds nothing.
std::string NewsOfferManager::OfferProduct::GetPackTitle() const {
    const SharkStats& stats = *SharkStats::OfRoot();
    std::string title = m_iapProduct->GetPackTitle();
    if (m_Shark != SharkType::none) {
        title = stats.GetStats(m_Shark)->LocalisedName();
    } else if (m_iapProduct.As<Tarvo::IAP::SharkOfferLocalStoreProduct>() && m_numGems > 0) {
        title = Concat(m_numGems, " ", Localized("FE_POPUP_IAP_GEMS"));
    }
    for (const auto& [key, quantity] : m_rewards) {
        if (GameProgress::IsRewardSkuAShark(key)) {
            title += ", " + stats.GetStats(SharkStats::ParseSharkType(key))->LocalisedName();
        } else if (key == "Coins" || key == "Gems") {
            title +=
                Concat(", ", quantity, " ", Localized(key == "Coins" ? "FE_POPUP_IAP_COINS" : "FE_POPUP_IAP_GEMS"));
        } else if (const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(key)) {
            title += Concat(", ", quantity > 1 ? Concat(quantity, "x") : "", item->LocalisedName());
        }
    }
    return title;
}

std::optional<PurchaseData> NewsOfferManager::OfferProduct::generatePurchaseData() const {
    // The payment belongs to the wrapped product, so the wrapper has to ask it. A product without
    // the operator interface gives no payment data.
    const auto operatorProduct = Ref<ILocalStoreProduct>(m_iapProduct).As<QRV::IIAPBrisak>();
    std::optional<PurchaseData> payment = operatorProduct ? operatorProduct->generatePurchaseData() : std::nullopt;
    if (payment) payment->productName = GetPackTitle();  // the sheet names everything that the payment buys
    return payment;
}

// Answers for the wrapped product; one without the operator interface cannot reissue.
bool NewsOfferManager::OfferProduct::canReissue(const std::string& propID) const {
    const auto operatorProduct = Ref<ILocalStoreProduct>(m_iapProduct).As<QRV::IIAPBrisak>();
    return operatorProduct && operatorProduct->canReissue(propID);
}
