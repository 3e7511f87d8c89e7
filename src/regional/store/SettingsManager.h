#pragma once

#include "foundation/Prelude.h"
#include "regional/shell/QRVMonoSingleton.h"

namespace QRV {
class BackLocalStoreProduct;
class OneKeyFullLocalStoreProduct;
class PackLocalStoreProduct;
class TierPackLocalStoreProduct;
}  // namespace QRV

namespace Tarvo::IAP {
class BattlePassLocalStoreProduct;
class CoinsLocalStoreProduct;
class GemsLocalStoreProduct;
}  // namespace Tarvo::IAP

/// The kinds of the product table's rows.
ENUM(IapDataType, Coins, Gems, SharkOffers, Packs, PacksBack, OneKeyFulls, BattlePass, PacksRedeemOnly, PacksLegacy,
     SpecialCurrency = 999);

/// Which products the regional store sells, by group. In table mode, which this edition always uses, each group is the
/// store's list that `InAppPurchase::Initialize` built from the product table; in asset mode it is an array of a
/// hand-made settings asset.
class QRVSettingsIAP : public Asset {
public:
    template <class T>
    using List = std::optional<std::vector<Ref<T>>>;

    // Each read gives a new array.
    List<Tarvo::IAP::CoinsLocalStoreProduct> Coins();
    List<Tarvo::IAP::GemsLocalStoreProduct> Gems();
    /// Asset mode has none, and says so.
    List<Tarvo::IAP::BattlePassLocalStoreProduct> BattlePassIAP();
    List<QRV::PackLocalStoreProduct> Packs();
    List<QRV::BackLocalStoreProduct> PacksBack();
    List<QRV::OneKeyFullLocalStoreProduct> OneKeyFulls();
    List<QRV::PackLocalStoreProduct> PacksRedeemOnly();
    List<QRV::PackLocalStoreProduct> PacksLegacy();
    List<QRV::TierPackLocalStoreProduct> TierPacks() const { return tierPacks; }

    // Set in the settings asset.
    List<Tarvo::IAP::CoinsLocalStoreProduct> coins;
    List<Tarvo::IAP::GemsLocalStoreProduct> gems;
    List<QRV::TierPackLocalStoreProduct> tierPacks;
    List<QRV::OneKeyFullLocalStoreProduct> oneKeyFulls;
    List<QRV::BackLocalStoreProduct> packsBack;
    List<QRV::PackLocalStoreProduct> packs;
    List<QRV::PackLocalStoreProduct> packsRedeemOnly;
    List<QRV::PackLocalStoreProduct> packsLegacy;

    // In table mode, the store's own lists, bound at their first read.
    std::vector<Ref<Tarvo::IAP::GemsLocalStoreProduct>>* gemList = nullptr;
    std::vector<Ref<Tarvo::IAP::CoinsLocalStoreProduct>>* coinList = nullptr;
    std::vector<Ref<QRV::PackLocalStoreProduct>>* packList = nullptr;
    std::vector<Ref<QRV::BackLocalStoreProduct>>* backPackList = nullptr;
    std::vector<Ref<QRV::OneKeyFullLocalStoreProduct>>* onekeyList = nullptr;
    std::vector<Ref<Tarvo::IAP::BattlePassLocalStoreProduct>>* battlePassList = nullptr;
    std::vector<Ref<QRV::PackLocalStoreProduct>>* packsRedeemOnlyLis = nullptr;
    std::vector<Ref<QRV::PackLocalStoreProduct>>* packsLegacyLis = nullptr;

    REGISTERED(QRVSettingsIAP, Asset);
};

/// Holds the product settings and their mode.
class SettingsManager : public QRV::QRVMonoSingleton<SettingsManager> {
public:
    /// Table mode: the products come from the product table. Nothing turns it off.
    static inline bool useExcelData = true;

    /// Made in code in table mode; loaded from "QRVSettingsIAP" in asset mode, and nothing when that is missing.
    Ref<QRVSettingsIAP> SettingsIAP();

    Ref<QRVSettingsIAP> settingsIAP;

    REGISTERED(SettingsManager, QRV::QRVMonoSingleton<SettingsManager>);
};
