/*
 * Hands out the products on sale, group by group. `SettingsIAP` makes or loads one settings object
 * at its first call and keeps it; the group methods of that object then go through `Group`, which
 * chooses by `useExcelData` between the store's static lists and the arrays of the asset.
 */
#include "regional/store/SettingsManager.h"

#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/Debug.h"
#include "shop/iap/InAppPurchase.h"

namespace {

using Tarvo::InAppPurchase;

// Only a hand-made asset would be there: this edition ships none, since it builds its products from the table.
constexpr const char* kSettingsAsset = "QRVSettingsIAP";

/// A new array of the store's list, which `field` refers to from its first read on; the asset's array in asset mode.
template <class T>
QRVSettingsIAP::List<T> Group(std::vector<Ref<T>>*& field, std::vector<Ref<T>>& storeList,
                              const QRVSettingsIAP::List<T>& assetArray) {
    if (!SettingsManager::useExcelData) return assetArray;
    // The pointer goes to the store's list itself, so products that the store adds later show up
    // at the next read. What is returned is a copy of the array: a caller may reorder or shorten
    // it without changing the store, but the products in it are shared.
    if (!field) field = &storeList;
    return *field;
}

}  // namespace

REGISTER(QRVSettingsIAP) {}
REGISTER(SettingsManager) {}

QRVSettingsIAP::List<Tarvo::IAP::CoinsLocalStoreProduct> QRVSettingsIAP::Coins() {
    return Group(coinList, InAppPurchase::coinProductLis, coins);
}

QRVSettingsIAP::List<Tarvo::IAP::GemsLocalStoreProduct> QRVSettingsIAP::Gems() {
    return Group(gemList, InAppPurchase::gemProductLis, gems);
}

QRVSettingsIAP::List<Tarvo::IAP::BattlePassLocalStoreProduct> QRVSettingsIAP::BattlePassIAP() {
    // The mode is tested here as well because there is no asset array to pass; the empty one is
    // not read in table mode.
    if (SettingsManager::useExcelData) return Group(battlePassList, InAppPurchase::battlePassList, {});
    Debug::LogError("QRVSettingsIAP: the battle pass is sold only in table mode");
    // No value, as distinct from an empty list, tells the caller that the group does not exist in
    // this mode.
    return std::nullopt;
}

QRVSettingsIAP::List<QRV::PackLocalStoreProduct> QRVSettingsIAP::Packs() {
    return Group(packList, InAppPurchase::packProductLis, packs);
}

QRVSettingsIAP::List<QRV::BackLocalStoreProduct> QRVSettingsIAP::PacksBack() {
    return Group(backPackList, InAppPurchase::backPackProductList, packsBack);
}

QRVSettingsIAP::List<QRV::OneKeyFullLocalStoreProduct> QRVSettingsIAP::OneKeyFulls() {
    return Group(onekeyList, InAppPurchase::onekeyFullProductLis, oneKeyFulls);
}

QRVSettingsIAP::List<QRV::PackLocalStoreProduct> QRVSettingsIAP::PacksRedeemOnly() {
    return Group(packsRedeemOnlyLis, InAppPurchase::packsRedeemOnlyLis, packsRedeemOnly);
}

QRVSettingsIAP::List<QRV::PackLocalStoreProduct> QRVSettingsIAP::PacksLegacy() {
    return Group(packsLegacyLis, InAppPurchase::packsLegacyLis, packsLegacy);
}

Ref<QRVSettingsIAP> SettingsManager::SettingsIAP() {
    // The mode counts only while there is no object yet: changing it later keeps the object,
    // although `Group` follows the new mode at once. A load that finds nothing leaves this empty,
    // so the next call tries again.
    if (!settingsIAP) {
        if (useExcelData)
            settingsIAP = New<QRVSettingsIAP>();
        else
            settingsIAP = Resources::Load<QRVSettingsIAP>(kSettingsAsset);
    }
    return settingsIAP;
}
