// The edition's share of the store front: its products from the store table, the operator's provider, gift codes,
// reissued orders and the recharge total.

#include <fmt/format.h>

#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/tracking/QRVTracking.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "foundation/logging/Debug.h"
#include "liveops/battlepass/BattlePassLocalStoreProduct.h"
#include "regional/identity/OperatorRecords.h"
#include "regional/identity/QRVIAPProvider_Android.h"
#include "regional/store/AppConfig.h"
#include "regional/store/IAPRechargeRewards_CN.h"
#include "regional/store/OneKeyFullLocalStoreProduct.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "regional/store/QRVApp.h"
#include "regional/store/SettingConfigManager.h"
#include "regional/store/SettingsManager.h"
#include "regional/store/StelwinIAPManager.h"
#include "regional/store/StelwinPurchaseManager.h"
#include "regional/store/tables/IAPAndroid.h"
#include "save/PersistenceManager.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/iap/Content_IAP.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/IAPTransaction.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/ReconcilableIAP.h"

namespace Tarvo {

namespace {

using ClientExcelData::IAPAndroid;
using Row = IAPAndroid;

// Collects the row's operator fields in the form that the products carry. The package id is a
// number in the table but text in the record.
QRV::Brisak OperatorRecordOf(const Row& row) {
    return {.propID = row.PropID,
            .propName = row.PropName,
            .propDes = row.PropDes,
            .packageId = std::to_string(row.PackageId)};
}

/// `FormatError` for a price that is no whole number.
int PriceOf(const Row& row) { return ParseInt(row.UsdPriceEstimation); }

// Fills the fields that coin and gem products share, while the caller adds the amount. The price
// is parsed here, before the product is filed or listed, so a malformed price throws without
// leaving a half-built entry behind.
template <class T>
Ref<T> CurrencyProduct(const Row& row) {
    const Ref<T> product = New<T>();
    product->m_analyticsName = row.AnalyticsName;
    product->m_isBestValue = row.IsBestValue;
    product->m_isPromoPack = row.IsPromoPack;
    product->m_productIdentifier = row.ProductIdentifier;
    product->m_usdPriceEstimation = PriceOf(row);
    product->isGreatValue = row.IsGreatValue;
    product->oldPrice = row.OldPrice;
    product->brisak = OperatorRecordOf(row);
    return product;
}

/// The fields that packs, back packs and one-key-fulls share.
template <class T>
Ref<T> RegionalProduct(const Row& row) {
    const Ref<T> product = New<T>();
    product->analyticsName = row.AnalyticsName;
    product->productIdentifier = row.ProductIdentifier;
    product->usdPriceEstimation = PriceOf(row);
    product->originalPrice = row.OriginalPrice;
    product->discount = ToText(row.Discount);
    product->packName = row.PackName;
    product->description = row.Description;
    product->brisak = OperatorRecordOf(row);
    product->needCountTowardsRecharge = row.NeedCountTowardsRecharge;
    return product;
}

// The shark column yields the goods object itself, and the other columns are then filled in on it.
// Unlike BackGoodsOf, this also carries honor.
Ref<QRV::Goods> PackGoodsOf(const Row& row) {
    StelwinPurchaseManager& packs = *StelwinPurchaseManager::Instance();
    const Ref<QRV::Goods> goods = packs.getSharkGoods(row.GoodsSharks);
    goods->shopItemIaps = packs.getGoodsShopItems(row.GoodsShopItems);
    goods->gems = row.GoodsGems;
    goods->coins = row.GoodsCoins;
    goods->honor = row.GoodsHonor;
    return goods;
}

/// A back pack lists every shark of its column, the starting shark's 0 included.
Ref<QRV::Goods> BackGoodsOf(const Row& row) {
    const Ref<QRV::Goods> goods = New<QRV::Goods>();
    for (const std::string& part : Text::Split(std::to_string(row.GoodsSharks), ','))
        goods->sharks.push_back(static_cast<SharkType>(ParseInt(part)));
    goods->shopItemIaps = StelwinPurchaseManager::Instance()->getGoodsShopItems(row.GoodsShopItems);
    goods->gems = row.GoodsGems;
    goods->coins = row.GoodsCoins;
    return goods;
}

// Tells whether the configured price list contains exactly this price. With an empty list no price
// matches, and the table then yields no coin or gem products.
bool IsPricePoint(int price) {
    const std::vector<int>& points = AppConfig::Instance().shopShowPrice;
    return std::ranges::find(points, price) != points.end();
}

// Registers the product under its analytics name. It has to be complete by then, since the name is
// read from the product itself.
void File(const Ref<IAP::ILocalStoreProduct>& product) {
    StelwinIAPManager::Instance()->addIAPData(product->AnalyticsName(), product);
}

/// Builds the row's product into its list. A row that cannot be one throws, and changes nothing.
void BuildProduct(const Row& row) {
    switch (static_cast<IapDataType>(row.IAPType)) {
        case IapDataType::Coins:
        case IapDataType::Gems: {
            const bool coins = row.IAPType == static_cast<int>(IapDataType::Coins);
            // Only coins and gems are filtered by price. With the points 6 and 30, a row priced 12
            // is dropped without an error, while a pack at that price is still built.
            if (!IsPricePoint(PriceOf(row))) return;
            if (coins) {
                const auto product = CurrencyProduct<IAP::CoinsLocalStoreProduct>(row);
                product->m_numCoins = row.NumCoins;
                File(product);
                InAppPurchase::coinProductLis.push_back(product);
            } else {
                const auto product = CurrencyProduct<IAP::GemsLocalStoreProduct>(row);
                product->m_numGems = row.NumGems;
                File(product);
                InAppPurchase::gemProductLis.push_back(product);
            }
            return;
        }
        case IapDataType::Packs:
        case IapDataType::PacksRedeemOnly:
        case IapDataType::PacksLegacy: {
            const auto pack = RegionalProduct<QRV::PackLocalStoreProduct>(row);
            pack->goods = PackGoodsOf(row);
            File(pack);
            // The three pack kinds are built alike and differ only in the list they join. The last
            // branch can only mean PacksLegacy, because the case labels admit no other kind.
            const auto kind = static_cast<IapDataType>(row.IAPType);
            (kind == IapDataType::Packs             ? InAppPurchase::packProductLis
             : kind == IapDataType::PacksRedeemOnly ? InAppPurchase::packsRedeemOnlyLis
                                                    : InAppPurchase::packsLegacyLis)
                .push_back(pack);
            return;
        }
        case IapDataType::PacksBack: {
            const auto pack = RegionalProduct<QRV::BackLocalStoreProduct>(row);
            pack->goods = BackGoodsOf(row);
            File(pack);
            InAppPurchase::backPackProductList.push_back(pack);
            return;
        }
        case IapDataType::OneKeyFulls: {
            const auto full = RegionalProduct<QRV::OneKeyFullLocalStoreProduct>(row);
            full->shark = static_cast<SharkType>(row.OneKeyFullSharkType);
            File(full);
            InAppPurchase::onekeyFullProductLis.push_back(full);
            return;
        }
        case IapDataType::BattlePass: {
            const auto pass = New<IAP::BattlePassLocalStoreProduct>();
            pass->m_analyticsName = row.AnalyticsName;
            pass->m_productIdentifier = row.ProductIdentifier;
            pass->m_usdPriceEstimation = PriceOf(row);
            pass->brisak = OperatorRecordOf(row);
            pass->m_tidTitle = row.TidTitle;
            pass->m_localId = row.LocalId;
            InAppPurchase::battlePassList.push_back(pass);  // the battle pass registers it, not by name
            return;
        }
        default: return;  // shark offers, special currency and unknown kinds make nothing
    }
}

// Errors are caught at two levels. If the table cannot be read, one error is logged and no product
// is built. If a single row fails, it is logged with its id and the loop goes on with the next
// row.
void BuildProductsFromTable() {
    Ref<IAPAndroid> table;
    try {
        table = IAPAndroid::Instance();
    } catch (const Error& error) {
        return Debug::LogError(std::string("表格IAPAndroid 读取错误：") + error.what());
    }
    for (const auto& [id, row] : table->dataList) {
        try {
            BuildProduct(*row);
        } catch (const Error& error) {
            Debug::LogError(fmt::format("表格IAPAndroid 第{}行不能成为商品：{}", id, error.what()));
        }
    }
}

// Turns a list of one product type into the common product list that AddProducts takes. An absent
// list becomes an empty one, so callers need not check for it.
template <class T>
InAppPurchase::Products Generic(const std::optional<std::vector<Ref<T>>>& products) {
    if (!products) return {};
    return {products->begin(), products->end()};
}

}  // namespace

// Requests the settings, builds the table's products if that source is switched on, then installs
// the provider and registers the products. Redeem-only and legacy packs are not added to mProducts
// here, which is why redeem and getByPropID look into the settings for them.
void InAppPurchase::Initialize() {
    SettingConfigManager& settings = *SettingConfigManager::Instance();
    settings.requestSettingConfig();
    settings.requestLogServer();
    settings.reqNewSwitchConfig();
    // The table is built before any product is registered, because the AddProducts calls further
    // down take copies of the lists as they are at that moment.
    if (SettingsManager::useExcelData) BuildProductsFromTable();
    settings.reqFunctionExtendConfig("activityItemAdjust");
    settings.reqFunctionExtendConfig("functionExtend1");
    InitializeTarvo(New<QRV::QRVIAPProvider_Android>());
    const Ref<QRVSettingsIAP> regional = SettingsManager::Instance()->SettingsIAP();
    AddProducts(Generic(regional->Packs()));
    AddProducts(Generic(regional->PacksBack()));
    AddProducts(Generic(regional->OneKeyFulls()));
}

// Takes over the provider and registers the coins, gems and shark offers of the game's content.
// Rozu::_Instance must already exist, as it is used without a check.
void InAppPurchase::InitializeTarvo(Ref<IAP::IIAPProvider> provider) {
    mProvider = std::move(provider);
    const Ref<Content_IAP>& content = Rozu::_Instance->m_settingsIAP;
    // The wrapping in an optional only serves to fit Generic, since these content lists are plain
    // vectors.
    AddProducts(Generic(std::optional(content->m_coinsIAP())));
    AddProducts(Generic(std::optional(content->m_gemsIAP())));
    AddProducts(Generic(std::optional(content->m_sharkOffersIAP())));
}

// Returns the first registered one-key-full for this shark, or null if there is none. Other
// product types fail the cast and are skipped.
Ref<QRV::OneKeyFullLocalStoreProduct> InAppPurchase::getOneKeyFull(SharkType shark) const {
    for (const Product& product : mProducts) {
        const auto full = product.As<QRV::OneKeyFullLocalStoreProduct>();
        if (full && full->shark == shark) return full;
    }
    return nullptr;
}

// Offers the code to one product after another and stops at the first that accepts it, so the
// search order decides if several would. Registered products come first, then redeem-only packs,
// then legacy packs. Tracking hears only of an accepted code, and null means that nobody took it.
InAppPurchase::Product InAppPurchase::redeem(const std::string& code) {
    for (const Product& product : mProducts) {
        const auto operatorProduct = product.As<QRV::IIAPBrisak>();
        if (operatorProduct && operatorProduct->redeem(code)) {
            QRV::QRVTracking::Instance()->redeem(code);
            return product;
        }
    }
    const Ref<QRVSettingsIAP> regional = SettingsManager::Instance()->SettingsIAP();
    for (const auto& group : {regional->PacksRedeemOnly(), regional->PacksLegacy()}) {
        for (const Ref<QRV::PackLocalStoreProduct>& pack :
             group.value_or(std::vector<Ref<QRV::PackLocalStoreProduct>>{})) {
            if (pack->redeem(code)) {
                QRV::QRVTracking::Instance()->redeem(code);
                return pack;
            }
        }
    }
    return nullptr;
}

// Delivers an order that the operator reports again, and returns true only if it was granted in
// this call. A provider of another type, or an order already in the history, gives false. The
// product must not be null.
bool InAppPurchase::reissue(const Product& product, const PurchaseCallbackData& order) {
    bool granted = false;
    if (const auto provider = mProvider.As<QRV::QRVIAPProvider_Android>()) {
        // An order that the history holds was delivered: the operator lists it again when the game stopped before
        // its report, and it must not be granted twice.
        const Transaction transaction = QRV::QRVIAPProvider_Android::TransactionOf(order);
        if (!mTransactionHistory->DoesTransactionExist(transaction)) {
            // The facts are attached before the history takes the transaction, because
            // GetRechargeCount reads them from the history's entries. An entry without them adds 0
            // to the total.
            transaction->SetPrePurchaseData(TarvoAnalytics::GetPrePurchaseData(*product));
            if (const Ref<IAP::ReconcilableIAP> record = provider->reissue(product, order))
                Rozu::PersistenceManager()->AddReconcilableIAP(record->Serialize());
            // The order is entered even when the provider returned no record. Otherwise the same
            // order would pass the history check again on the next report.
            mTransactionHistory->AddTransaction(transaction);
            granted = true;
        }
    }
    // Both counters: a news offer's product may give either currency, or both.
    if (const Handle<CurrencyManager> bar = CurrencyManager::Instance()) {
        // The counters are set to the current balances instead of being raised by an amount, so
        // this does no harm when nothing was granted.
        bar->SetCurrency(SharkStats::OfRoot()->Currency, ECurrencyType::Coins);
        bar->SetCurrency(SharkStats::OfRoot()->PremiumCurrency, ECurrencyType::Gems);
    }
    return granted;
}

// Finds the product that can reissue this operator id, looking at registered products first and
// legacy packs second. Redeem-only packs are not searched here, unlike in redeem. Null means that
// no product matched.
InAppPurchase::Product InAppPurchase::getByPropID(std::string_view propID) const {
    const std::string id(propID);
    for (const Product& product : mProducts) {
        const auto operatorProduct = product.As<QRV::IIAPBrisak>();
        if (operatorProduct && operatorProduct->canReissue(id)) return product;
    }
    const auto legacy = SettingsManager::Instance()->SettingsIAP()->PacksLegacy();
    for (const Ref<QRV::PackLocalStoreProduct>& pack : legacy.value_or(std::vector<Ref<QRV::PackLocalStoreProduct>>{}))
        if (pack->canReissue(id)) return pack;
    return nullptr;
}

// Has each operator product generate its payment data until one carries the wanted id, and returns
// that very data. Products that are not the operator's, or that generate nothing, are skipped.
std::optional<PurchaseData> InAppPurchase::getPurchaseDataByProdID(std::string_view productId) const {
    for (const Product& product : mProducts) {
        const auto operatorProduct = product.As<QRV::IIAPBrisak>();
        if (!operatorProduct) continue;
        const std::optional<PurchaseData> payment = operatorProduct->generatePurchaseData();
        if (payment && payment->productID == productId) return payment;
    }
    return std::nullopt;
}

// An id that matches no product becomes a null product, which the overload below answers with
// false.
bool InAppPurchase::NeedCountTowardsRecharge(std::string_view propID) const {
    return NeedCountTowardsRecharge(getByPropID(propID));
}

// Coins and gems count whatever their table row says. Another product counts only if it is a
// QRV::LocalStoreProduct whose own flag says so, and null or any other type does not.
bool InAppPurchase::NeedCountTowardsRecharge(const Product& product) const {
    if (!product) return false;
    if (product.As<IAP::CoinsLocalStoreProduct>() || product.As<IAP::GemsLocalStoreProduct>()) return true;
    if (const auto regional = product.As<QRV::LocalStoreProduct>()) return regional->NeedCountTowardsRecharge();
    return false;
}

// Adds up the prices of past purchases that fall within the recharge event and whose product
// counts. If the event accepts three purchases priced 30, 12 and 6, and the one at 12 is a pack
// whose flag is off, the total is 36.
int InAppPurchase::GetRechargeCount() const {
    int total = 0;
    const Ref<QRV::IAPRechargeRewards_CN>& event = QRVApp::Instance()->qrvIAPRechargeReward();
    for (const Transaction& transaction : mTransactionHistory->Transactions()) {
        const auto& facts = transaction->PrePurchaseData();
        // Missing facts, a missing key and text that is no number all read as 0, so an incomplete
        // history entry cannot interrupt the sum.
        const auto fact = [&facts](const char* key) -> int64_t {
            if (!facts) return 0;
            const auto found = facts->find(key);
            return found == facts->end() ? 0 : TryParseInt64(found->second).value_or(0);
        };
        // Without an event every transaction is skipped and the total stays 0.
        if (!event || !event->canCumulate(fact("PurchasedTime"))) continue;
        // The product is looked up in today's catalogue. If it is no longer found there, its old
        // purchases stop counting.
        if (!NeedCountTowardsRecharge(GetByProductId(transaction->ProductIdentifier()))) continue;
        total += static_cast<int>(fact("DollarPrice"));
    }
    return total;
}

}  // namespace Tarvo
