/*
 * Grants coin and gem packs and builds the records, texts and payment data around them. For a
 * store purchase, Finalise asks GrantedCount whether the amount doubles, adds it to SharkStats and
 * records the base count; redeem grants the base count for a gift code by a separate path. The
 * Count and IsGems overrides of the coin and gem classes steer this shared code, while shark
 * offers have short methods of their own.
 */
#include "shop/iap/CurrencyLocalStoreProduct.h"

#include "analytics/facade/AnalyticsEnums.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundEffect.h"
#include "engine/core/Format.h"
#include "regional/identity/OperatorRecords.h"
#include "regional/identity/QRVZqeToviSend.h"
#include "regional/shell/currency/Currency.h"
#include "regional/shell/save/QRVTool.h"
#include "sharks/SharkType.h"
#include "shop/iap/IIAPTransaction.h"
#include "shop/iap/ReconcilableIAP.h"
#include "shop/iap/RemoteStoreProductInfo.h"

namespace Tarvo::IAP {

namespace {

/// The save's entry of the packs whose first purchase was doubled: "double_" + product id to the amount given.
constexpr std::string_view kDoubledPacks = "DOUBLE_REWARD_TO_FIRST_CHARGE";

std::string LocalisedText(std::string_view key) { return Localization::instance()->Get(key); }

std::string CountText(int count) { return ToText(count, "N0", Localization::instance()->CurrentCultureInfo()); }

}  // namespace

std::string LocalStoreProductText(const ILocalStoreProduct& product, std::string_view middle) {
    // Until the store's data is attached, the price, currency code and product id come out as
    // empty text.
    const Ref<IRemoteStoreProductInfo> info = product.RemoteProductInfo();
    return Concat(product.AnalyticsName(), ": ", middle, info ? info->FormattedPrice() : "", " [",
                  info ? info->CurrencyCode() : "", "] (about $", product.UsdPriceEstimation(),
                  ") ProductID: ", info ? info->ProductIdentifier() : "");
}

Ref<ReconcilableIAP> CurrencyLocalStoreProduct::Finalise(const Ref<IIAPTransaction>& transaction) {
    const std::string_view className = IsGems() ? "GemsLocalStoreProduct" : "CoinsLocalStoreProduct";
    // An exception while granting is logged and goes no further, so the caller gets a record in
    // either case.
    try {
        // Asked once and kept, because the call itself uses up the doubling. For a pack of 100,
        // the first purchase adds and shows 200, while the record below says 100.
        const int amount = GrantedCount();
        _uiShowNum = amount;
        tovi_test::SendLog(tovi_test::MsgLevel::Info, className, "Finalise",
                           Concat("amount: ", amount, " mode: ", EnumName(SharkStats::EAddCurrencyMode::None)));
        SharkStats& stats = *SharkStats::OfRoot();
        if (IsGems()) {
            stats.AddPremiumCurrency(amount, SharkStats::EAddCurrencyMode::None);
        } else {
            stats.AddCurrency(amount, SharkStats::EAddCurrencyMode::None);
        }
    } catch (const std::exception& error) {
        tovi_test::SendLog(tovi_test::MsgLevel::Info, className, "Finalise", error.what());
    }
    // Coins come first and gems second; the one that this pack does not sell stays 0.
    return New<ReconcilableIAP>(ReconcilableIAP::EType::PurchaseReconcilableData, transaction->TransactionId(),
                                IsGems() ? 0 : Count(), IsGems() ? Count() : 0, SharkType::none, std::nullopt,
                                std::nullopt, "", "");
}

std::string CurrencyLocalStoreProduct::GetPackTitle() const {
    return CountText(Count()) + " " + LocalisedText(IsGems() ? "FE_POPUP_IAP_GEMS" : "FE_POPUP_IAP_COINS");
}

std::string CurrencyLocalStoreProduct::ToString() const {
    return LocalStoreProductText(*this, Concat(Count(), IsGems() ? " GEMS by " : " COINS by "));
}

std::optional<PurchaseData> CurrencyLocalStoreProduct::generatePurchaseData() const {
    // The names in brisak are localisation keys, so the texts are looked up on each call.
    return PurchaseData{.productID = m_productIdentifier,
                        .productPrice = m_usdPriceEstimation,
                        .productName = LocalisedText(brisak.propName),
                        .productDesc = LocalisedText(brisak.propDes),
                        .productCode = brisak.propID};
}

bool CurrencyLocalStoreProduct::canReissue(const std::string& propID) const {
    // An empty id is refused first; otherwise it would match a pack whose own propID is empty.
    return !propID.empty() && brisak.propID == propID;
}

bool CurrencyLocalStoreProduct::redeem(const std::string& redeemCode) {
    // A pack without a package id cannot be redeemed, not even with an empty code.
    if (brisak.packageId.empty() || brisak.packageId != redeemCode) return false;
    const auto source = TarvoAnalytics::CURRENCY_SOURCES::Redeem;
    if (IsGems()) {
        QRV::Currency::addGems(Count(), source, SharkStats::EAddCurrencyMode::Animated);
    } else {
        QRV::Currency::addCoins(Count(), source, SharkStats::EAddCurrencyMode::Animated);
    }
    return true;
}

Decimal CurrencyLocalStoreProduct::AmountPerPrice() const {
    const Ref<IRemoteStoreProductInfo> info = RemoteProductInfo();
    // The divisor is the store's price, then the estimate if that is missing or zero, then 1, so
    // the division never meets zero. 600 coins with no store price and an estimate of 6 give 100;
    // with no estimate either, 600.
    Decimal divisor = info ? info->Price() : Decimal();
    if (divisor.IsZero()) divisor = Decimal(m_usdPriceEstimation);
    if (divisor.IsZero()) divisor = Decimal(1);
    return Decimal(Count()) / divisor;
}

int CurrencyLocalStoreProduct::GetUIShowNum() {
    // Zero stands for "not set", so after SetUIShowNum(0) the next read falls back to the count
    // and stores it.
    if (_uiShowNum == 0) _uiShowNum = Count();
    return _uiShowNum;
}

int CurrencyLocalStoreProduct::GrantedCount() {
    const std::string key = "double_" + m_productIdentifier;
    const Value doubled = QRV::QRVTool::getUserDataDictionaryByKey(kDoubledPacks);
    // The plain count is given if the save holds no map or already lists this pack.
    if (!doubled.IsMap() || doubled.Contains(key)) return Count();
    // Marking the pack makes the next call return the plain count: a pack of 500 gives 1000, then
    // 500. GetCoinsNum and GetGemsNum come through here as well, so they mark the pack too.
    doubled.Set(key, 2 * Count());
    QRV::QRVTool::setUserDataDictionaryByKey(kDoubledPacks, doubled);
    return 2 * Count();
}

SoundEffect CoinsLocalStoreProduct::SoundToPlayOnPurchase() const { return SoundEffect::sfx_BuyCoins; }

SoundEffect GemsLocalStoreProduct::SoundToPlayOnPurchase() const { return SoundEffect::sfx_BuyGems; }

Ref<ReconcilableIAP> SharkOfferLocalStoreProduct::Finalise(const Ref<IIAPTransaction>& transaction) {
    // Both counts are zero and the shark is none, so the record holds just its type and the
    // transaction id.
    return New<ReconcilableIAP>(ReconcilableIAP::EType::PurchaseReconcilableData, transaction->TransactionId(), 0, 0,
                                SharkType::none, std::nullopt, std::nullopt, "", "");
}

std::string SharkOfferLocalStoreProduct::GetPackTitle() const { return LocalisedText("FE_POPUP_IAP_SHARK"); }

SoundEffect SharkOfferLocalStoreProduct::SoundToPlayOnPurchase() const { return SoundEffect::sfx_BuyShark; }

std::string SharkOfferLocalStoreProduct::ToString() const { return LocalStoreProductText(*this, "A Shark by "); }

}  // namespace Tarvo::IAP
