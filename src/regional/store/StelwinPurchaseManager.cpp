/*
 * Applies a server's change message to one store pack. The message is parsed into a plain record,
 * its key is checked against the pack that was asked for, and the pack is looked up in the IAP
 * table. Only then are its goods edited, so a message that fails one of these checks is logged and
 * changes nothing. Parts that the message leaves out keep their present value.
 */
#include "regional/store/StelwinPurchaseManager.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "foundation/logging/Debug.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "regional/store/StelwinIAPManager.h"
#include "sharks/SharkType.h"

namespace {

/// `FormatError` for a change that is no object or whose counts are no numbers.
PackServerChangeData ChangeOf(const std::string& jsonStr) {
    const Value change = Json::Parse(jsonStr);
    if (!change.IsMap()) throw FormatError("the change is no object");
    PackServerChangeData data;
    if (const Value* name = change.Find("AnalyticsName"); name && !name->IsNull())
        data.AnalyticsName = name->ToString();
    if (const Value* items = change.Find("GoodsShopItems"); items && !items->IsNull())
        data.GoodsShopItems = items->ToString();
    // A missing count reads as 0, which refreshPackData takes as no change.
    data.GoodsSharks = change.GetOr("GoodsSharks", 0);
    data.GoodsGems = change.GetOr("GoodsGems", 0);
    data.GoodsCoins = change.GetOr("GoodsCoins", 0);
    return data;
}

}  // namespace

Ref<QRV::Goods> StelwinPurchaseManager::getSharkGoods(int GoodsSharks) const {
    const Ref<QRV::Goods> goods = New<QRV::Goods>();
    if (GoodsSharks != 0) goods->sharks.push_back(static_cast<SharkType>(GoodsSharks));
    return goods;
}

std::vector<QRV::ShopItemIAP> StelwinPurchaseManager::getGoodsShopItems(const std::string& GoodsShopItems) const {
    std::vector<QRV::ShopItemIAP> items;
    if (GoodsShopItems.empty()) return items;
    for (const std::string& entry : Text::Split(GoodsShopItems, condition)) {
        const std::vector<std::string> parts = Text::Split(entry, condition1);
        // An entry with fewer than two parts is dropped without a log line, and parts after the
        // second are ignored.
        if (parts.size() >= 2) items.push_back({parts[0], ParseInt(parts[1])});
    }
    return items;
}

void StelwinPurchaseManager::refreshPackData(const std::string& id, const std::string& jsonStr) {
    PackServerChangeData change;
    try {
        change = ChangeOf(jsonStr);
    } catch (const Error& error) {
        return Debug::LogError(std::string("取到的修改礼包 金币钻石等字段:request Error:") + error.what());
    }
    if (!change.AnalyticsName) return Debug::LogError("配置的 key  出错为 null!");
    if (id != *change.AnalyticsName)
        return Debug::LogError("配置的ID和analyticsName对不上 不生效!" + id + "   " + *change.AnalyticsName);
    const auto pack = StelwinIAPManager::Instance()->getIAPData(*change.AnalyticsName).As<QRV::PackLocalStoreProduct>();
    if (!pack) return Debug::LogError("key " + *change.AnalyticsName + " 在IAP表中未找到!");
    // This swaps in a new goods object, so it has to run before the lines below, which write into
    // pack->goods; after them it would throw away what they set.
    if (change.GoodsSharks > 0) pack->goods = getSharkGoods(change.GoodsSharks);
    // A text that is present but empty clears the list, while an absent one leaves it alone.
    if (change.GoodsShopItems) pack->goods->shopItemIaps = getGoodsShopItems(*change.GoodsShopItems);
    if (change.GoodsGems > 0) pack->goods->gems = change.GoodsGems;
    if (change.GoodsCoins > 0) pack->goods->coins = change.GoodsCoins;
}
