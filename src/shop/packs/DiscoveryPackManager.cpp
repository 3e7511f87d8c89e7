/*
 * Builds a list of discovery packs from the store settings, switches them on by remote
 * configuration and offers those the player can still use, in the shop or as an interstitial. The
 * order is constructor, LoadRemoteConfiguration, then Initialize, which registers the enabled
 * products and sets mEnabled; after that, configuration is ignored. mIsRemotelyEnabled says that
 * at least one pack is on, and IsShopItemAvailable needs both flags. Showing an interstitial
 * stamps the pack, which holds it back until its frequency has passed.
 */
#include "shop/packs/DiscoveryPackManager.h"

#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/config/RemoteConfigManager.h"
#include "engine/platform/Preferences.h"
#include "foundation/utilities/UtilValues.h"
#include "shop/iap/Content_IAP.h"
#include "shop/iap/DiscoveryPackLocalStoreProduct.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/ReconcilableIAP.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/Popup_DiscoveryPack.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr int kMinute = 60;  // seconds

// A pack named "Reef" keeps its time under "DiscoveryPackInters.Reef.LastShown", so renaming a
// pack makes it count as not shown yet.
std::string LastShownKey(const std::string& name) { return "DiscoveryPackInters." + name + ".LastShown"; }

}  // namespace

DiscoveryPack::DiscoveryPack(std::string name, std::string shopItem,
                             Ref<Tarvo::IAP::DiscoveryPackLocalStoreProduct> iap)
    : mName(std::move(name)), mShopItem(std::move(shopItem)), mIAP(std::move(iap)) {}

DiscoveryPackManager::DiscoveryPackManager() {
    // Without the app instance or its store settings the list stays empty, and the other methods
    // then find no pack.
    const Ref<Content_IAP> settings = Rozu::_Instance ? Rozu::_Instance->m_settingsIAP : nullptr;
    if (!settings) return;
    for (const auto& product : settings->m_discoveryPacksIAP()) {
        // The analytics name becomes part of the configuration and preference keys, so a product
        // without one cannot be told apart and is left out. This check also means that mIAP is set
        // in each pack built here.
        if (!product || product->m_analyticsName.empty()) continue;
        mDiscoveryPacks.push_back(New<DiscoveryPack>(product->m_analyticsName, product->m_shopItemUsed, product));
    }
    for (const Ref<DiscoveryPack>& pack : mDiscoveryPacks) {
        pack->mInterstitialTimeLastShown = Preferences::GetInt(LastShownKey(pack->mName), 0);
    }
}

void DiscoveryPackManager::LoadRemoteConfiguration(RemoteConfigManager& provider) {
    if (mEnabled) return;
    for (const Ref<DiscoveryPack>& pack : mDiscoveryPacks) {
        if (pack->mName.empty()) continue;
        const std::string prefix = "Discovery." + pack->mName + ".";
        pack->mEnabled = provider.GetVariableBoolean(prefix + "Enabled", pack->mEnabled);
        // An old spelling of the section is read too, unless the right one is there.
        const std::string section =
            prefix + (provider.HasVariable(prefix + "Interstitial") ? "Interstitial." : "Instertitial.");
        pack->mInterstitialEnabled = provider.GetVariableBoolean(section + "Enabled", pack->mInterstitialEnabled);
        // Remote minutes, stored as seconds: a member of 3600 is offered as the default 60 and
        // returns as 3600.
        pack->mInterstitialFrequency =
            provider.GetVariableInt(section + "Frequency", pack->mInterstitialFrequency / kMinute) * kMinute;
        pack->mInterstitialForceMaxPrio =
            provider.GetVariableBoolean(section + "ForceMaxPrio", pack->mInterstitialForceMaxPrio);
    }
    // Computed after the loop because Initialize relies on the final flags; with no packs it is
    // false.
    mIsRemotelyEnabled = std::ranges::any_of(mDiscoveryPacks, [](const auto& pack) { return pack->mEnabled; });
}

void DiscoveryPackManager::Initialize() {
    if (!mIsRemotelyEnabled) return;
    for (const Ref<DiscoveryPack>& pack : mDiscoveryPacks) {
        // Only packs switched on remotely reach the store.
        if (pack->mEnabled) Tarvo::InAppPurchase::Instance()->AddProducts(Tarvo::InAppPurchase::Products{pack->mIAP});
    }
    mEnabled = true;
}

// Looks up by the shop item a pack stands for, while FindPackName goes by the pack's own name.
// Both return the first match, or null.
Ref<DiscoveryPack> DiscoveryPackManager::FindPack(std::string_view itemName) const {
    for (const Ref<DiscoveryPack>& pack : mDiscoveryPacks) {
        if (pack->mShopItem == itemName) return pack;
    }
    return nullptr;
}

Ref<DiscoveryPack> DiscoveryPackManager::FindPackName(std::string_view name) const {
    for (const Ref<DiscoveryPack>& pack : mDiscoveryPacks) {
        if (pack->mName == name) return pack;
    }
    return nullptr;
}

// True only while the player owns neither the pack's shop item nor any item it rewards. A pack
// with three rewards, one of them already owned, is therefore withheld entirely.
bool DiscoveryPackManager::IsShopItemAvailable(std::string_view itemName) const {
    if (!mIsRemotelyEnabled || !mEnabled) return false;
    const Ref<DiscoveryPack> pack = FindPack(itemName);
    // No product details from the store means no price to sell at, so the item counts as
    // unavailable.
    if (!pack || !pack->mIAP->RemoteProductInfo()) return false;
    const InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    if (inventory.GetItemQuantity(pack->mShopItem) > 0) return false;
    for (const std::string& item : pack->mIAP->ShopItemRewards()) {
        if (inventory.GetItemQuantity(item) > 0) return false;
    }
    return true;
}

Ref<DiscoveryPack> DiscoveryPackManager::FindPackInterstitialToShow() const {
    const int now = Util::GetUnixTimestamp();
    for (const Ref<DiscoveryPack>& pack : mDiscoveryPacks) {
        // The pack's own flag is tested here because IsShopItemAvailable looks only at the
        // manager's two flags.
        if (!pack->mEnabled || !pack->mInterstitialEnabled || !IsShopItemAvailable(pack->mShopItem)) continue;
        // List order decides between packs that are due. With a frequency of 3600, a pack shown
        // 3599 seconds ago is passed over and one shown 3600 seconds ago is returned; zero means
        // not shown so far.
        if (pack->mInterstitialTimeLastShown == 0 ||
            now - pack->mInterstitialTimeLastShown >= pack->mInterstitialFrequency)
            return pack;
    }
    return nullptr;
}

bool DiscoveryPackManager::TryDislayInterstitial(bool withMaxPrio, Action<> callback) {
    const Ref<DiscoveryPack> pack = FindPackInterstitialToShow();
    // Only the first due pack is considered, and its ForceMaxPrio must equal withMaxPrio. On false
    // the callback is dropped and the caller goes on by itself.
    if (!pack || pack->mInterstitialForceMaxPrio != withMaxPrio) return false;
    const auto popup = PopupManager::Instance()->GetPopup<Popup_DiscoveryPack>(EPopupType::DiscoveryPack);
    popup->Setup(pack, TarvoAnalytics::EIAPOrigin::EndGameInterstitial);
    // The name is copied into the closure, so the report does not depend on the pack when the
    // popup closes.
    popup->ShowPopup({this, [name = pack->mName, callback](ECloseAction action) {
                          TarvoAnalytics::ReportViewedInterstitial(
                              "DiscoveryPackInterstitial", name,
                              action == ECloseAction::AcceptButton ? "Success" : "Closed");
                          if (callback) callback();
                      }});
    // Stamped on opening and saved at once, so a restart does not bring the same pack straight
    // back.
    pack->mInterstitialTimeLastShown = Util::GetUnixTimestamp();
    Preferences::SetInt(LastShownKey(pack->mName), pack->mInterstitialTimeLastShown);
    Preferences::Save();
    return true;
}

// Takes the items from the purchase record rather than from the pack list, so a purchase is still
// delivered when its pack has since been switched off.
void DiscoveryPackManager::ConsumePurchase(const Ref<Tarvo::IAP::ReconcilableIAP>& record) {
    if (!record->Items) return;
    for (const auto& [item, quantity] : *record->Items) {
        Rozu::_Instance->_InventoryManager->GiftItem(item, quantity, TarvoAnalytics::FreeItemSource::DiscoveryPackIAP,
                                                     true);
    }
}
