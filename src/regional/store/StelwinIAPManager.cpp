/*
 * Files products by package name, grants them as gifts, and handles redeem codes. `addIAPData`
 * fills the table that `giveGiftPack` looks in, so a product must be filed before it can be given
 * by name. A grant finalises the product with a transaction made on the spot, shows the player
 * what came of it and saves the game. Redeem codes are checked against a list of recently used
 * ones in the preferences, and a refusal leaves as an event that carries the text to show.
 */
#include "regional/store/StelwinIAPManager.h"

#include <fmt/format.h>

#include "analytics/tracking/QRVTracking.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/DateTime.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Setting.h"
#include "foundation/logging/Debug.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/identity/SeverOrder.h"
#include "regional/shell/currency/QRVSprite.h"
#include "regional/shell/events/QRVEventManager.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/widgets/QRVTipReward.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/IAPTransaction.h"
#include "ui/framework/Atlas.h"

namespace {

using PostTool::SeverOrder;

// A built-in password is no secret; it stays a setting, as every account detail is.
const Setting kLoginOrderPassword{"loginServer.orderPassword", "100000000000000"};
constexpr double kRedeemCodeLifeSeconds = 1800;
constexpr const char* kUnknownCodeText = "兑换码不存在";
constexpr const char* kUsedCodeText = "兑换码已被使用";

std::string Localized(std::string_view key) { return Localization::instance()->Get(key); }

// Orders differ only in type and password; the user's token, the device id and the version are
// filled in alike. A redeem order carries the code itself as its password.
SeverOrder OrderOf(SeverOrder::Type type, std::string password) {
    SeverOrder order;
    order.OrderType = type;
    order.Token = QRV::QRVPVPManager::Instance()->UserID() + "_zqe";
    order.PassWord = std::move(password);
    order.MacSting = StelwinIAPManager::GetMacStr();
    order.verNum = 1;
    return order;
}

/// What the player is told of a gift pack's contents.
QRV::QRVTipReward::Items LinesOf(const QRV::PackLocalStoreProduct& pack) {
    // The lines come from what the pack lists, not from a change in the balances. An amount of 0
    // gives no line, and 500 coins give the localized word followed by "X500".
    QRV::QRVTipReward::Items lines;
    const QRV::Goods& goods = pack.Goods();
    QRV::QRVSprite& sprites = *QRV::QRVSprite::Instance();
    if (goods.coins > 0)
        lines.push_back({Concat(Localized("FE_POPUP_IAP_COINS"), "X", goods.coins), sprites.coin(goods.coins)});
    if (goods.gems > 0)
        lines.push_back({Concat(Localized("FE_POPUP_IAP_GEMS"), "X", goods.gems), sprites.gem(goods.gems)});
    for (const QRV::ShopItemIAP& item : goods.shopItemIaps) {
        // An item that the shop does not know, like a shark without stats below, is left out of
        // the tip; the other lines still appear.
        if (const Ref<ShopItem> shopItem = Rozu::_Instance->_ShopManager->GetItemFromName(item.id))
            lines.push_back({shopItem->LocalisedName(), Atlas::GetShopItem(shopItem)});
    }
    for (const SharkType shark : goods.sharks) {
        if (const Ref<SharkRecord> stats = QRV::QRVTool::sharkStats(shark))
            lines.push_back({stats->LocalisedName(), MENUS::SharkMuseumIconsLoader::Instance()->GetBySharkType(shark)});
    }
    return lines;
}

/// A base coin or gem product's line: what it added, which the currency bar counts up as well.
QRV::QRVTipItemView::TipItem CurrencyLineOf(ECurrencyType currency, int added) {
    // The bar need not exist at this moment; the line is made without it.
    if (const Handle<CurrencyManager> bar = CurrencyManager::Instance()) bar->AddCurrency(added, currency);
    QRV::QRVSprite& sprites = *QRV::QRVSprite::Instance();
    return currency == ECurrencyType::Gems
               ? QRV::QRVTipItemView::TipItem{Concat(Localized("FE_POPUP_IAP_GEMS"), "X", added), sprites.gem(added)}
               : QRV::QRVTipItemView::TipItem{Concat(Localized("FE_POPUP_IAP_COINS"), "X", added), sprites.coin(added)};
}

}  // namespace

void StelwinIAPManager::addIAPData(const std::string& packageName, const Product& data) {
    // A second product under the same name is an error and does not replace the first.
    if (allIAPPackageDic.find(packageName) != allIAPPackageDic.end())
        throw KeyError("the product " + packageName + " is filed already");
    allIAPPackageDic.insert_or_assign(packageName, data);
}

StelwinIAPManager::Product StelwinIAPManager::getIAPData(const std::string& key) const {
    const auto found = allIAPPackageDic.find(key);
    if (found != allIAPPackageDic.end()) return found->second;
    // An unknown name is logged and gives null, so a caller must test the result, as
    // `giveGiftPack` does to return false.
    Debug::LogError("key " + key + " 在IAP表中未找到!");
    return nullptr;
}

bool StelwinIAPManager::giveGiftPack(const std::string& packName) {
    const Product product = getIAPData(packName);
    if (!product) return false;
    sendGiftPack(product);
    return true;
}

void StelwinIAPManager::sendGiftPack(const Product& product) {
    const SharkStats& balances = *SharkStats::OfRoot();
    // The amounts are copied before `Finalise`, because `balances` refers to the live stats and
    // shows the new amounts afterwards. With 1200 coins before and 1700 after, the line reads 500.
    const int coinsBefore = balances.Currency, gemsBefore = balances.PremiumCurrency;
    // The clock's ticks keep two grants of one product apart: "pack1" gives "QRVpack1_" and the
    // ticks.
    const std::string id = Concat("QRV", product->ProductIdentifier(), "_", DateTime::Now().Ticks());
    product->Finalise(New<Tarvo::IAP::IAPTransaction>(
        product->ProductIdentifier(), id,
        Tarvo::IAP::IAPTransaction::Facts{{"receipt", "QRV_receipt"}, {"signature", "QRV_signature"}}, ""));
    QRV::QRVTipReward::Items lines;
    // A pack is described by its contents, a base coin or gem product by how far the balance
    // moved. A product of any other kind leaves `lines` empty: it is finalised and saved, but no
    // tip is shown.
    if (const auto pack = product.As<QRV::PackLocalStoreProduct>()) {
        lines = LinesOf(*pack);
    } else if (product.As<Tarvo::IAP::CoinsLocalStoreProduct>()) {
        lines.push_back(CurrencyLineOf(ECurrencyType::Coins, balances.Currency - coinsBefore));
    } else if (product.As<Tarvo::IAP::GemsLocalStoreProduct>()) {
        lines.push_back(CurrencyLineOf(ECurrencyType::Gems, balances.PremiumCurrency - gemsBefore));
    }
    if (!lines.empty()) QRV::QRVTipReward::show(lines);
    // Saving comes after `Finalise`, so that the save holds what was granted, and it happens with
    // or without a tip.
    Rozu::SaveGame();
}

void StelwinIAPManager::SendPostToLoginServer() {
    OrderOf(SeverOrder::Type::Login, kLoginOrderPassword.Text()).ToJson();  // the login server takes no orders yet
}

std::string StelwinIAPManager::GetMacStr() {
    // A random id, not an address read from the hardware. It is made when first needed and then
    // reused, so the orders that follow carry the same one.
    if (macStr.empty()) macStr = Random::NewGuid();
    return macStr;
}

void StelwinIAPManager::getRedeemCodeInfoServer(const std::string& redeemCode) {
    // Text that does not parse counts as an empty list of used codes.
    const Value stored = Json::TryParse(Preferences::GetString(redeemCodeUseedKeyData)).value_or(Value());
    const DateTime now = DateTime::Now();
    const Value used = Value::NewMap();
    if (stored.IsMap()) {
        for (const auto& [code, time] : stored.AsMap()) {
            const std::optional<DateTime> when = DateTime::TryParse(time.ToString());
            // An entry is kept while its time is less than 1800 seconds from now: one of 29
            // minutes ago (1740) stays, one of 30 minutes ago goes. The distance counts in both
            // directions, so a time far ahead of the clock is dropped too, as is one that cannot
            // be read.
            if (when && std::abs((now - *when).TotalSeconds()) < kRedeemCodeLifeSeconds) used.Set(code, time);
        }
    }
    // The shortened list is written back on each call, before the check, so old entries go even
    // when the code is then refused.
    Preferences::SetString(redeemCodeUseedKeyData, Json::Write(used));
    // The check uses the shortened list, so a code whose entry has run out is not refused here.
    if (used.Contains(redeemCode)) return failedFun("RedeemCode used");
    OrderOf(SeverOrder::Type::RedeemCode, redeemCode).ToJson();  // nor does it take redeem-code orders
}

void StelwinIAPManager::failedFun(const std::string& request) {
    // The general error text holds unless the request matches one of the exact phrases below; a
    // code that does not exist and one that failed in use get the same text.
    std::string text = Localized("QRV_REDEEM_ERROR_CODE");
    if (request == "RedeemCode non-existent" || request == "RedeemCode use failed") text = kUnknownCodeText;
    if (request == "RedeemCode used") text = kUsedCodeText;
    QRVEventBus::Instance()->TriggerEvent(QRVEvents::GiftExchangeFailed, text);
}
