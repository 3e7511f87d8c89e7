/*
 * Turns a reward key from content into an object that knows the reward's icon, name and way of
 * being paid. Coins, gems and points are shared objects, while a shop item gets a new one for each
 * lookup. Coins, gems and items are paid on the spot and give their result before add returns;
 * points depend on the claimer, whose answer may come later. The caller marks the task as claimed
 * when the result is Success.
 */
#include "regional/shell/dailyshark/TaskRewardType.h"

#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/tracking/QRVTracking.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "regional/shell/currency/Currency.h"
#include "regional/shell/currency/QRVSprite.h"
#include "regional/shell/keys/TextKey.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"

namespace QRV {

namespace {

constexpr auto kDailyShark = TarvoAnalytics::CURRENCY_SOURCES::DailyShark;
constexpr auto kAnimated = SharkStats::EAddCurrencyMode::Animated;

}  // namespace

const Ref<TaskRewardType>& TaskRewardType::Coin() {
    // Created on the first call and then shared by the tasks that pay coins. This works because
    // the amount and the callback are passed to add and not kept in the object.
    static const Ref<TaskRewardType> coin = New<TaskRewardTypeCoin>();
    return coin;
}

const Ref<TaskRewardType>& TaskRewardType::Gem() {
    static const Ref<TaskRewardType> gem = New<TaskRewardTypeGem>();
    return gem;
}

const Ref<TaskRewardType>& TaskRewardType::Point() {
    static const Ref<TaskRewardType> point = New<TaskRewardTypePoint>();
    return point;
}

Ref<TaskRewardType> TaskRewardType::createTaskRewardType(const std::string& key) {
    // The currencies are tried before the shop, so a shop item with the same name as a currency
    // would not be reached.
    for (const Ref<TaskRewardType>& shared : {Coin(), Gem(), Point()}) {
        if (shared->CurrencyType() == key) return shared;
    }
    if (const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(key)) {
        return New<TaskRewardTypeShopItem>(item);
    }
    // Thrown while the task wakes, so a wrong key in content shows up before a player tries to
    // claim.
    throw RangeError("No daily task reward is called " + key);
}

Ref<Sprite> TaskRewardTypeCoin::Icon() const { return Ref<Sprite>(Resources::Load<Sprite>("UI/Icons/coin")); }

std::string TaskRewardTypeCoin::LocalisedName() const { return Localization::instance()->Get(TextKey::coins); }

// The claimer is ignored, as coins need no answer from a server. A positive amount is also
// reported as collected by addCoins.
void TaskRewardTypeCoin::add(int amount, ResultCallback callback, const Claimer&) {
    Currency::addCoins(amount, kDailyShark, kAnimated);
    callback(Result::Success);
}

Ref<Sprite> TaskRewardTypeGem::Icon() const { return Ref<Sprite>(Resources::Load<Sprite>("UI/Icons/gem")); }

std::string TaskRewardTypeGem::LocalisedName() const { return Localization::instance()->Get(TextKey::gems); }

void TaskRewardTypeGem::add(int amount, ResultCallback callback, const Claimer&) {
    Currency::addGems(amount, kDailyShark, kAnimated);
    callback(Result::Success);
}

Ref<Sprite> TaskRewardTypePoint::Icon() const { return QRVSprite::Instance()->point; }

std::string TaskRewardTypePoint::LocalisedName() const { return Localization::instance()->Get(TextKey::point); }

void TaskRewardTypePoint::add(int amount, ResultCallback callback, const Claimer& claimer) {
    if (!claimer) return;
    // No points are added here: the claimer obtains them, and this wrapper reports the amount on
    // success before handing on the result unchanged. The amount and callback are captured by
    // value because the answer can come after add has returned.
    claimer({this, [amount, callback](Result result) {
                 if (result == Result::Success)
                     QRVTracking::Instance()->currency(Currency::Type::Points, amount, kDailyShark);
                 callback(result);
             }});
}

Ref<Sprite> TaskRewardTypeShopItem::Icon() const {
    return Ref<Sprite>(Resources::Load<Sprite>(si->IconResourcePath()));
}

std::string TaskRewardTypeShopItem::LocalisedName() const { return si->LocalisedName(); }

std::string TaskRewardTypeShopItem::VirtualGood() const { return si->id; }

void TaskRewardTypeShopItem::add(int amount, ResultCallback callback, const Claimer&) {
    InventoryManager& inventory = *Rozu::_Instance->_InventoryManager;
    // The reward is given whole or not at all. With room for 5 and 4 held, adding 2 would make 6
    // and gives Overflow with the inventory untouched, while adding 1 fills it exactly and is
    // accepted.
    if (si->MaxCarryable() < inventory.GetItemQuantity(si->id) + amount) {
        callback(Result::Overflow);
        return;
    }
    // The item is added with automatic equipping for the shark in current use.
    inventory.AddItemToInventory(si->id, amount, /*autoEquip=*/true, SharkStats::OfRoot()->currentShark);
    callback(Result::Success);
}

}  // namespace QRV
