/*
 * Carries a purchase from the tap on an offer to the store's answer and remembers the offer's
 * contents in between. PurchaseOffer writes a pending record under the product id before it asks
 * the store, and OnPurchaseAnswered deletes it after a success. If the product turns up without
 * its offer, CheckIfOfferProduct rebuilds the wrapped product from that record, and
 * OnRestoredPurchaseSaved removes the record afterwards. A bought shark or skin is kept in
 * mSharkbought and SkinBought until CheckSharkOrSkinPurchased takes the menu to it.
 */
#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "foundation/logging/ZQ.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "offers/news/NewsOfferManager.h"
#include "offers/news/OffersPanelView.h"
#include "shop/catalog/ShopItem.h"
#include "shop/iap/IAPResult.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace {

using TarvoAnalytics::EOfferAction;
using Result = BuyingProgress::Result;

constexpr float kPurchaseDelay = 0.4f;  // seconds of real time before the store is asked

std::string PendingKey(std::string_view productId) {
    return Concat(NewsOfferManager::PENDING_PURCHASE_PROMO_INFO_KEY, productId);
}

std::string Localized(std::string_view key) { return Localization::instance()->Get(key); }

Handle<UIMenu_Main> MainMenu() { return MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>(); }

}  // namespace

void NewsOfferManager::PurchaseOffer(int numOffersViewed, std::string popupId, Handle<OffersPanelView> panel,
                                     TarvoAnalytics::EOfferOrigin origin, Action<BuyingProgress::Result> callback) {
    // The panel only supplies the sku; the offer itself comes from m_currentOffers. A closed
    // panel, or an offer that has since left the map, ends as Cancelled.
    const auto found = panel && panel->mOffer ? m_currentOffers.find(panel->mOffer->sku) : m_currentOffers.end();
    if (found == m_currentOffers.end()) return callback(Result::Cancelled);
    // A counted reference, so the offer stays alive through the delay even if the map drops it.
    const Ref<NewsOffer> offer = found->second;
    TarvoAnalytics::ReportOfferAction(offer.Get(), origin, EOfferAction::Click, panel->mFirstImpresion, numOffersViewed,
                                      static_cast<int>(m_currentOffers.size()), panel->mOfferPanelIndex, popupId);
    const Ref<Tarvo::IAP::ILocalStoreProduct> product =
        Tarvo::InAppPurchase::Instance()->GetByProductId(GetProductIDfromPlatformID(offer->iapProductID));
    // The click has been reported by now, so a product that the store does not know still counts
    // as a click. Nothing has been saved yet at this point.
    if (!product) return callback(Result::Failed);

    OfferProduct::Rewards rewards;
    // A map by item key: if an offer lists the same key twice, the later quantity stands.
    for (const NewsOffer::Reward& reward : offer->rewards) rewards.insert_or_assign(reward.itemKey, reward.quantity);
    // Must come before the store is asked. If the app ends while the payment is open, this record
    // is what still tells which rewards belong to the product.
    SavePendingPurchasePromoInfo(*offer, product->ProductIdentifier());
    const int taskId = TarvoAnalytics::ReportIAPTaskStart(TarvoAnalytics::EIAPTaskOrigin::make_purchase);
    const std::string sku = offer->sku;
    Rozu::Wait(kPurchaseDelay,
               {this,
                [=, this] {
                    const auto wrapped =
                        New<OfferProduct>(product, sku, rewards, offer->sharkOfferedForIAP, offer->gemsOfferedForIAP);
                    Tarvo::InAppPurchase::Instance()->MakePurchase(
                        wrapped, TarvoAnalytics::EIAPOrigin::PromoOfferPopup,
                        {this,
                         [=, this](Ref<Tarvo::IAPResult> result) {
                             OnPurchaseAnswered(sku, result, taskId, panel, origin, numOffersViewed, popupId, callback);
                         }},
                        nullptr, sku);
                }},
               true);
}

// Panel and offer may both be gone when the answer arrives, so each is tested before use, and the
// offer is looked up again by its sku.
void NewsOfferManager::OnPurchaseAnswered(std::string sku, Ref<Tarvo::IAPResult> result, int taskId,
                                          Handle<OffersPanelView> panel, TarvoAnalytics::EOfferOrigin origin,
                                          int numOffersViewed, std::string popupId,
                                          Action<BuyingProgress::Result> callback) {
    using Code = Tarvo::IAPResult::Code;
    TarvoAnalytics::ReportIAPTaskResult(TarvoAnalytics::EIAPTaskOrigin::make_purchase, *result, taskId);
    const auto found = m_currentOffers.find(sku);
    const Ref<NewsOffer> offer = found == m_currentOffers.end() ? nullptr : found->second;
    const auto report = [&](EOfferAction action) {
        TarvoAnalytics::ReportOfferAction(offer.Get(), origin, action, panel && panel->mFirstImpresion, numOffersViewed,
                                          static_cast<int>(m_currentOffers.size()), panel ? panel->mOfferPanelIndex : 0,
                                          popupId);
    };
    // Tested before success and failure because a payment that is still open is neither. The offer
    // is not marked as purchased, and the pending record stays for CheckIfOfferProduct.
    if (result->MyCode == Code::InPendingState) {
        PopupManager::Instance()->OpenShowMessage(Localized("FE_POPUP_APPSTORE_NAME"),
                                                  Localized("FE_POPUP_GOOGLEPLAY_CASH_DESC"));
        return callback(Result::PendingPurchase);
    }
    if (!result->IsSuccess()) {
        report(EOfferAction::Error);
        return callback(result->MyCode == Code::UserCancelled ? Result::Cancelled : Result::Failed);
    }
    SetOfferToPurchased(sku);
    // The first shark bought while the popup is open is kept; a later one does not replace it. The
    // same goes for the skin below.
    if (offer && offer->sharkOfferedForIAP != SharkType::none && mSharkbought == SharkType::none) {
        mSharkbought = offer->sharkOfferedForIAP;
    }
    if (!SkinBought && panel) SkinBought = panel->GetSkin();
    if (offer) {
        if (const auto product =
                Tarvo::InAppPurchase::Instance()->GetByProductId(GetProductIDfromPlatformID(offer->iapProductID))) {
            DeletePendingPurchasePromoInfo(product->ProductIdentifier());
        }
    }
    Rozu::SaveGame();
    report(EOfferAction::Purchased);
    callback(Result::Purchased);
}

// Works only for an offer in m_currentOffers. The key is added, and the game saved, only if it is
// not in the list yet, so a repeated call leaves a single entry. The view count and time are
// deleted because they serve no further showing.
void NewsOfferManager::SetOfferToPurchased(std::string_view sku) {
    const auto found = m_currentOffers.find(sku);
    if (found == m_currentOffers.end()) return Log::Error(Concat("Trying change data on an invalid offer ", sku));
    found->second->availableState = AvailabilityState::Purchased;
    if (std::ranges::find(offersAlreadyPurchased, sku) == offersAlreadyPurchased.end()) {
        offersAlreadyPurchased.emplace_back(sku);
        Rozu::SaveGame();
    }
    Preferences::DeleteKey(Concat(sku, m_numViewsPrefKey));
    Preferences::DeleteKey(Concat(sku, m_timeSinceShownPrefKey));
    SaveListOfOffers();
}

// Stored under the product id, so two offers that sell the same product share one record and the
// later purchase attempt overwrites the earlier. The field names must match those in
// ReadPendingPurchasePromoInfo.
void NewsOfferManager::SavePendingPurchasePromoInfo(const NewsOffer& offer, std::string_view productId) const {
    const Value rewards = Value::NewMap();
    for (const NewsOffer::Reward& reward : offer.rewards) rewards.Set(reward.itemKey, reward.quantity);
    const Value record = Value::NewMap();
    record.Set("promoKey", offer.sku);
    record.Set("productId", std::string(productId));
    record.Set("rewards", rewards);
    record.Set("sharkOfferedForIAP", std::string(EnumName(offer.sharkOfferedForIAP)));
    record.Set("gemsOfferedForIAP", offer.gemsOfferedForIAP);
    Preferences::SetString(PendingKey(productId), Json::Write(record));
    // Written out at once, so that the record does not depend on a later save.
    Preferences::Save();
}

NewsOfferManager::PendingPurchasePromoInfo NewsOfferManager::GetPendingPurchasePromoInfo(
    std::string_view productId) const {
    return ReadPendingPurchasePromoInfo(productId, [](const std::string& message) {
        ZQ::NewsOffer.Error(Concat("PendingPurchasePromoInfo parsing error: ", message));
    });
}

// Errors go to onError and are not thrown further. Without any stored text, or with text that is
// not JSON, promoKey stays empty, which CheckIfOfferProduct takes as no record.
NewsOfferManager::PendingPurchasePromoInfo NewsOfferManager::ReadPendingPurchasePromoInfo(
    std::string_view productId, const std::function<void(std::string)>& onError) {
    std::string text = Preferences::GetString(PendingKey(productId));
    // The old key holds one record for all products, so what is read from it may belong to a
    // different product than the one asked for.
    if (text.empty()) text = Preferences::GetString(PENDING_PURCHASE_PROMO_INFO_OLDKEY);
    PendingPurchasePromoInfo info;
    if (text.empty()) return info;
    try {
        const Value record = Json::Parse(text);
        info.promoKey = record["promoKey"].AsString();
        info.productId = record["productId"].AsString();
        for (const auto& [item, quantity] : record["rewards"].AsMap())
            info.rewards.insert_or_assign(item, quantity.To<int>());
        if (const Value* shark = record.Find("sharkOfferedForIAP"); shark && shark->IsString()) {
            // A shark name that the game does not know becomes none, and the rest of the record is
            // still read.
            info.sharkOfferedForIAP = TryParseEnum<SharkType>(shark->AsString()).value_or(SharkType::none);
        }
        info.gemsOfferedForIAP = record["gemsOfferedForIAP"].To<int>();
    } catch (const std::exception& error) {
        onError(error.what());
    }
    return info;
}

// Both keys have to go: with only the first deleted, the next read would fall back to the old one
// and find a record again.
void NewsOfferManager::DeletePendingPurchasePromoInfo(std::string_view productId) const {
    Preferences::DeleteKey(PendingKey(productId));
    Preferences::DeleteKey(PENDING_PURCHASE_PROMO_INFO_OLDKEY);
}

void NewsOfferManager::OnRestoredPurchaseSaved(const Ref<Tarvo::IAP::ILocalStoreProduct>& product) const {
    // Plain store products have no offer contents, so their restoring leaves the preferences
    // untouched.
    if (!dynamic_cast<const OfferProduct*>(product.Get())) return;
    DeletePendingPurchasePromoInfo(product->ProductIdentifier());
    Preferences::Save();
}

Ref<Tarvo::IAP::ILocalStoreProduct> NewsOfferManager::CheckIfOfferProduct(
    const Ref<Tarvo::IAP::ILocalStoreProduct>& product) const {
    if (!product) return product;
    const PendingPurchasePromoInfo info = GetPendingPurchasePromoInfo(product->ProductIdentifier());
    // The stored product id is compared because the old key is not tied to a product. If it holds
    // a record for product A and B is asked about, B comes back unwrapped.
    if (info.promoKey.empty() || info.productId != product->ProductIdentifier()) return product;
    return New<OfferProduct>(product, info.promoKey, info.rewards, info.sharkOfferedForIAP, info.gemsOfferedForIAP);
}

// The shark goes first: if both were bought, the menu moves to the shark and the skin is not
// equipped here.
void NewsOfferManager::CheckSharkOrSkinPurchased() {
    if (mSharkbought != SharkType::none) {
        GoToShark(mSharkbought);
    } else if (SkinBought) {
        const SharkType shark = SkinBought->sharkExclusivityID;
        Rozu::_Instance->_InventoryManager->SetEquipped(shark, SkinBought->id, true);
        GoToShark(shark);
    }
    // Cleared even when no main menu was there to move, so that closing a later popup does not
    // repeat the jump.
    mSharkbought = SharkType::none;
    SkinBought = nullptr;
}

// Does nothing outside the main menu. For an evolved shark the menu scrolls to the basic shark it
// comes from.
void NewsOfferManager::GoToShark(SharkType shark) {
    const Handle<UIMenu_Main> menu = MainMenu();
    if (!menu || shark == SharkType::none) return;
    menu->OnTryScrollToShark(SharkStats::IsEvolvedShark(shark) ? SharkStats::GetBasicSharkFromEvolved(shark) : shark);
}
