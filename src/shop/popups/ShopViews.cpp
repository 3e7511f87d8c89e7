/*
 * Holds the helpers that shop cards and popups share: reading an item's state, toggling it,
 * listing product ids, paying for watched videos and buying the ads-free pack. They keep no state
 * of their own and work on the inventory, wallet, currency bar and ad counters reached through
 * global instances. The paying and buying helpers change the balances or run the caller's step
 * first and save the game afterwards, so that the save includes those changes.
 */
#include "shop/popups/ShopViews.h"

#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/ui/Label.h"
#include "offers/ads/VideoAdsManager.h"
#include "run/input/InputManager.h"
#include "services/device/PlatformUtils.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/iap/AdsFreeOfferLocalStoreProduct.h"
#include "shop/iap/Content_IAP.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/packs/AdsFreeOfferPackManager.h"
#include "shop/popups/UIIAPInfoView.h"
#include "ui/framework/UIPopup.h"

namespace ShopViews {

// A snapshot taken at construction: after a purchase or a toggle a new one must be built to see
// the change.
ItemState::ItemState(const ShopItem& item) {
    const InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    quantity = inventory.GetItemQuantity(item.id);
    limit = item.MaxCarryable();
    // Only lockedVisible counts as locked here; every other lock state passes as unlocked.
    shownUnlocked = item.IsLocked() != ShopItem::LockState::lockedVisible;
    equipped = inventory.IsEquipped(item.id);
    enabled = inventory.IsEnabled(item.id);
    // Using and buying are judged apart. With a limit of 5 and the item unlocked, holding 0 allows
    // only buying, 3 allows both, and 5 allows only use.
    const bool usable = quantity >= 1 && shownUnlocked;
    ownedSwitch = usable && item.itemtype == ShopItem::ItemType::Switchable;
    ownedEquippable = usable && (item.IsEquipable() || item.itemtype == ShopItem::ItemType::BabyShark);
    canBuy = shownUnlocked && quantity < limit;
}

void Show(const Handle<SceneThing>& thing, bool shown) { thing->GetGameObject()->SetActive(shown); }

void Hide(std::initializer_list<Handle<SceneThing>> things) {
    for (const Handle<SceneThing>& thing : things) Show(thing, false);
}

void SetTextKey(const Handle<Label>& label, std::string_view key) {
    label->SetText(Localization::instance()->Get(key));
}

void SetTextKey(const Handle<Label>& label, std::string_view key, Color color) {
    SetTextKey(label, key);
    label->SetColor(color);
}

std::string FormatAmount(int amount) {
    return Format(Localization::instance()->CurrentCultureInfo(), "{0:N0}", amount);
}

// Equipping takes precedence: an item that is both equippable and switchable goes through the
// first branch.
bool ToggleItem(const ShopItem& item, SharkType shark) {
    InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    // Stays null for an item that can't be switched, and both branches below rely on that.
    const Ref<InventoryItem> owned = item.IsSwitchable() ? inventory.m_inventory->FindItemByName(item.id) : nullptr;
    if (item.IsEquipable() || item.HasBabySlot()) {
        const bool state = !inventory.IsEquipped(shark, item.id);
        inventory.SetEquipped(shark, item.id, state);
        // Keeps the switch of an owned item in step with its equipped state.
        if (owned) owned->m_isEnabled = state;
        TarvoAnalytics::ReportItemStatus(item, state);
        return true;
    }
    if (owned) {
        owned->m_isEnabled = !owned->m_isEnabled;
        inventory.SetShopItemInteractionDescriptionRead(item.id, true);
    }
    // Also reached when nothing was flipped, so false doesn't prove that a switch changed.
    return false;
}

std::vector<std::string> ProductIds(bool gems) {
    const Ref<Content_IAP> lists = Rozu::_Instance->m_settingsIAP;
    // Without the settings the list is empty, so the store window builds no cards and the top-up
    // popup finds no pack.
    if (!lists) return {};
    return gems ? lists->m_gemsProducts() : lists->m_coinsProducts();
}

bool UsesPadOrKeys() {
    const Handle<InputManager> input = InputManager::Instance();
    // A missing input manager counts as no gamepad, and the Android PC test still applies.
    return (input && input->HasJoypadConnected()) || PlatformUtils::Instance().IsAndroidPC;
}

void PayVideoReward(bool gems, const Handle<Transform>& from, const Handle<IAPAdsButtonView>& button) {
    VideoAdsManager& videos = *VideoAdsManager::Instance();
    SharkStats& wallet = *SharkStats::OfRoot();
    const Handle<CurrencyManager> bar = CurrencyManager::Instance();
    const ECurrencyType currency = gems ? ECurrencyType::Gems : ECurrencyType::Coins;
    // Read once, before the ad count goes up, so the wallet, the bar and the report all use the
    // same figure.
    const int amount =
        gems ? videos.GetGemRewardX(AdLocationName::v4vcGems) : videos.GetCoinRewardX(AdLocationName::v4vcCoins);
    if (gems) {
        wallet.AddPremiumCurrency(amount, SharkStats::EAddCurrencyMode::None);
    } else {
        wallet.AddCurrency(amount, SharkStats::EAddCurrencyMode::None);
    }
    // The wallet is already credited at this point; this part only brings the bar up to the new
    // balance.
    if (from) {
        bar->PlayCurrencies(from->Position(), amount, currency);
    } else {
        bar->AddCurrency(amount, currency);
    }
    if (gems) {
        TarvoAnalytics::ReportGemsCollected(amount, TarvoAnalytics::CURRENCY_SOURCES::Video);
        videos.IncreaseGemsAdCount();
        // Must follow the count increase, so that the button gets the videos left and the waiting
        // time after this one.
        button->Setup(videos.GetAdsLeftForGems(), videos.GetSecondsLeftForNextAdforGems());
    } else {
        TarvoAnalytics::ReportCoinsCollected(amount, TarvoAnalytics::CURRENCY_SOURCES::Video);
        videos.IncreaseCoinsAdCount();
        button->Setup(videos.GetAdsLeftForCoins(), videos.GetSecondsLeftForNextAdforCoins());
    }
    Rozu::SaveGame(false);
}

void BuyAdsFreePack(const Handle<UIPopup>& popup, Action<> onBought) {
    using TarvoAnalytics::EIAPStoreAction;
    using TarvoAnalytics::EIAPStoreKey;
    const auto product = AdsFreeOfferPackManager::Instance()->mIAP.As<Tarvo::IAP::ILocalStoreProduct>();
    // With no product to sell the call ends here: no spinner, no report, and onBought never runs.
    if (!product) return;
    // Raised before the purchase begins, so that the callback's lowering comes after it even if
    // the result arrives at once.
    popup->SetPopupSpinner(true);
    BuyingProgress::Instance()->BuyIAP(
        product, TarvoAnalytics::EIAPOrigin::IAP_ShopPopup,
        {popup.Get(), [popup, onBought](BuyingProgress::Result result) {
             // Lowered before the result is looked at, so a pending or failed purchase doesn't
             // leave the spinner up.
             popup->SetPopupSpinner(false);
             using Result = BuyingProgress::Result;
             // A pending purchase runs no onBought, saves nothing and reports no outcome.
             if (result == Result::PendingPurchase) return;
             if (result != Result::Purchased) {
                 return TarvoAnalytics::ReportIAPStoreProductAction(EIAPStoreAction::PurchaseFailed,
                                                                    EIAPStoreKey::AdsFreeOffer_Purchase, {});
             }
             // Runs before the save so that whatever it grants is saved too; an empty action is
             // skipped.
             if (onBought) onBought();
             Rozu::SaveGame();
             TarvoAnalytics::ReportIAPStoreProductAction(EIAPStoreAction::PurchaseSuccess,
                                                         EIAPStoreKey::AdsFreeOffer_Purchase, {});
             TarvoAnalytics::ReportIAPStoreProductAction(EIAPStoreAction::View, EIAPStoreKey::AdsFreeOffer_Claim, {});
         }});
    TarvoAnalytics::ReportIAPStoreProductAction(EIAPStoreAction::Click, EIAPStoreKey::AdsFreeOffer_Purchase, {});
}

}  // namespace ShopViews
