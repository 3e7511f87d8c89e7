/*
 * Answers the questions the shop asks about one catalogue entry: whether it is owned, worn or
 * locked, what it costs, and which texts and template belong to it. Ownership is read from the
 * inventory by id on each call, while the locks also compare the entry's own fields with the
 * player's sharks. Text keys are derived from the id on first use and then kept. Remote config and
 * content changes overwrite the same fields that these answers are computed from, so a price or
 * lock can differ after they are applied.
 */
#include "shop/catalog/ShopItem.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "app/data/TypedReads.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "offers/crosspromo/GameCrossPromoManager.h"
#include "shop/inventory/InventoryManager.h"

namespace {

constexpr int kStackSize = 10;

// Null before the root exists, which makes every quantity 0 and every item unowned rather than
// failing.
Ref<InventoryManager> TheInventory() { return Rozu::_Instance ? Rozu::_Instance->_InventoryManager : nullptr; }

int OwnedCount(std::string_view name) { return TheInventory() ? TheInventory()->GetItemQuantity(name) : 0; }

ShopItem::LockState Locked(bool visible) {
    return visible ? ShopItem::LockState::lockedVisible : ShopItem::LockState::lockedInvisible;
}

}  // namespace

REGISTER(ShopItem) {
    FIELD(id);
    FIELD(itemtype);
    FIELD(attachType);
    FIELD(m_category);
    FIELD(priceInCoins);
    FIELD(priceInGems);
    FIELD(sharkExclusivityID);
    FIELD(sharkEvolvedExclusiveID);
    FIELD(dontUseWithSharks);
    FIELD(lockedUntilPurchasedItem);
    FIELD(minSharkToUnlock);
    FIELD(visibleWhileLockedByShark);
    FIELD(visibleWhileLockedByItem);
    FIELD(freeAfterCompletedMissions);
    FIELD(minDeviceType);
    FIELD(platformFlags);
    FIELD(removeFromSale);
    FIELD(liveEventOnly);
    FIELD(isCollectablesReward);
    FIELD(markAsNew);
    FIELD(m_updateTo);
    FIELD(m_updateFrom);
    FIELD(m_isEditableSkin);
    FIELD(m_skinColor1);
    FIELD(m_skinColor2);
    FIELD(m_skinColor3);
    FIELD(Recommended);
    FIELD(m_discountUpSight);
    FIELD(m_fakeDiscount);
    FIELD(m_forceDescriptionLocalisationKey);
}

int ShopItem::MaxCarryable() const {
    // These three kinds can be held ten at a time. The limit also decides IsMaxPurchased and,
    // through it, when an item counts as fully bought.
    const bool stacks =
        itemtype == ItemType::Antidote || itemtype == ItemType::FlakJacket || itemtype == ItemType::Consumable;
    return stacks ? kStackSize : 1;
}

bool ShopItem::HasBabySlot() const {
    return attachType == Accessory::AttachType::secondaryBaby || attachType == Accessory::AttachType::primaryBaby;
}

bool ShopItem::IsLockable() const {
    // Tells whether a lock is possible, not whether it holds: an item with a minimum shark stays
    // lockable after that shark is owned.
    return minSharkToUnlock != SharkType::none || !lockedUntilPurchasedItem.empty() || liveEventOnly;
}

bool ShopItem::IsCrossPromoItem() const { return GameCrossPromoManager::IsGivenShopItemUsedForCrossPromo(id); }

bool ShopItem::IsEventPrize() const {
    if (!liveEventOnly) return false;
    const Ref<Tarvo::LiveEvent> event = Tarvo::LiveEventsManager::Instance()->CurrentLiveEvent();
    // The event has to be running and suit this bundle version and device before its own prize
    // list is asked.
    return event && event->Active() && event->MeetsMinimumBundleVersionRequirement() &&
           event->MeetsMinimumDeviceTypeRequirement() && event->IsEventPrize(id);
}

bool ShopItem::IsPurchased() const { return OwnedCount(id) > 0; }
// Compares for equality with the limit: 3 of 10 antidotes are purchased but not max purchased.
bool ShopItem::IsMaxPurchased() const { return OwnedCount(id) == MaxCarryable(); }
bool ShopItem::IsEquipped() const { return TheInventory() && TheInventory()->IsEquipped(id); }

ShopItem::LockState ShopItem::IsLocked() const {
    // Exclusivity comes before ownership, so an item already bought still reads as locked while
    // the wrong shark is selected. The two locks further down no longer matter once the item is
    // owned.
    if (const LockState state = LockedBySharkIdExclusivity(); state != LockState::unlocked) return state;
    if (IsPurchased() || !IsLockable()) return LockState::unlocked;
    // A missing prerequisite item is reported ahead of a missing shark, so its visibility flag
    // decides when both apply.
    if (const LockState state = LockedByOtherItem(); state != LockState::unlocked) return state;
    return LockedBySharkLevel();
}

ShopItem::LockState ShopItem::LockedBySharkIdExclusivity() const {
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    // The evolved restriction replaces the ordinary one only if the current shark is an evolution
    // and the item names an evolved form. Otherwise sharkExclusivityID is compared, even for an
    // evolved shark.
    const bool asEvolved = sharks->CurrentStats()->isEvolution() && sharkEvolvedExclusiveID != SharkType::none;
    const SharkType wearer = asEvolved ? sharkEvolvedExclusiveID : sharkExclusivityID;
    if (wearer == SharkType::none || wearer == sharks->currentShark) return LockState::unlocked;
    // Shown as locked only to sharks that come before the wearer in SharkType's order. For later
    // sharks the item is hidden, whatever the flag says.
    return Locked(visibleWhileLockedByShark && sharks->currentShark < wearer);
}

ShopItem::LockState ShopItem::LockedByOtherItem() const {
    // Any quantity of the other item opens the lock; it need not be the maximum.
    if (lockedUntilPurchasedItem.empty() || OwnedCount(lockedUntilPurchasedItem) != 0) return LockState::unlocked;
    return Locked(visibleWhileLockedByItem);
}

ShopItem::LockState ShopItem::LockedBySharkLevel() const {
    // Depends on the highest shark owned, not on the one selected, so switching to a smaller shark
    // doesn't lock the item again.
    if (minSharkToUnlock == SharkType::none || SharkStats::OfRoot()->GetHighestOwnedShark() >= minSharkToUnlock) {
        return LockState::unlocked;
    }
    return Locked(visibleWhileLockedByShark);
}

int ShopItem::DiscountedPrice() const {
    const int price = priceInCoins + priceInGems;
    // The two prices are added, which gives the plain price when one of them is 0. With a price of
    // 200, a discount of 0.25 gives 150 and one of 1.5 gives -100, raised to 0. A discount of
    // exactly 0 skips the float arithmetic, so large prices keep their exact value.
    return std::max(0, m_fakeDiscount == 0 ? price : RoundToInt((1 - m_fakeDiscount) * static_cast<float>(price)));
}

const std::string& ShopItem::CachedKey(std::string& cache, std::string_view suffix) const {
    // An empty cache means not yet derived. For the id "Party hat" and the suffix "_DESC" the key
    // is SHOP_ITEM_PARTY_HAT_DESC.
    if (cache.empty()) cache = Concat("SHOP_ITEM_", Text::Replace(Text::ToUpper(id), " ", "_"), suffix);
    return cache;
}

const std::string& ShopItem::NameLocalisationKey() const { return CachedKey(m_nameLocalisationKey, ""); }

const std::string& ShopItem::DescriptionLocalisationKey() const {
    // Writing the forced key into the cache on each call makes it win over both a derived key and
    // one set through SetDescriptionLocalisationKey.
    if (!m_forceDescriptionLocalisationKey.empty()) m_descriptionLocalisationKey = m_forceDescriptionLocalisationKey;
    return CachedKey(m_descriptionLocalisationKey, "_DESC");
}

const std::string& ShopItem::UnlockItemDescriptionLocalisationKey() const {
    return CachedKey(m_unlockItemDescriptionLocalizationKey, "_DESC_LOCKED");
}

std::string ShopItem::LocalisedName() const { return Localization::instance()->Get(NameLocalisationKey()); }

std::string ShopItem::LocalisedDescription() const {
    return Localization::instance()->Get(DescriptionLocalisationKey());
}

std::string ShopItem::LocalisedUnlockDescription() const {
    return Localization::instance()->Get(UnlockItemDescriptionLocalisationKey());
}

void ShopItem::ClearCache() {
    m_nameLocalisationKey.clear();
    m_descriptionLocalisationKey.clear();
}

std::string ShopItem::PrefabResourcePath() const {
    // An item that can be neither worn nor switched has a template only if it stacks, as antidotes
    // do. Callers take the empty path as "no template", not as an error.
    if (!IsEquipable() && !IsSwitchable() && MaxCarryable() == 1) return {};
    return "Prefabs/Accessories/PF_" + Text::Replace(id, " ", "");
}

// Text that can't be parsed as a color gives gray.
Color ShopItem::ParseSkinColor(const std::string& hex) { return Color::TryParse("#" + hex).value_or(Color::kGray); }

int ShopItem::CompareTo(const Ref<ShopItem>& other) const {
    if (!other) return 1;
    // Subtracting the two comparisons gives 1, 0 or -1: index 5 against 3 is 1 - 0 = 1.
    return (ShopOrderIndex > other->ShopOrderIndex) - (ShopOrderIndex < other->ShopOrderIndex);
}

// The prefix must bring its own closing dot: "SM.Telescope." leads to
// "SM.Telescope.RemoveFromSale". The current value is passed as the default each time, so a
// variable that isn't configured leaves its field alone.
void ShopItem::ApplyRemoteConfigOnItem(RemoteConfigManager& provider, const std::string& keyPrefix) {
    priceInCoins = provider.GetVariableInt(keyPrefix + "StandardCurrencyPrice", priceInCoins);
    priceInGems = provider.GetVariableInt(keyPrefix + "PremiumCurrencyPrice", priceInGems);
    removeFromSale = provider.GetVariableBoolean(keyPrefix + "RemoveFromSale", removeFromSale);
    liveEventOnly = provider.GetVariableBoolean(keyPrefix + "liveEventOnly", liveEventOnly);
    m_fakeDiscount = static_cast<float>(provider.GetVariableDouble(keyPrefix + "DiscountSale", m_fakeDiscount));
    minSharkToUnlock = MyUtils::ParseEnum(
        provider.GetVariableString(keyPrefix + "MinSharkToUnlock", EnumName(minSharkToUnlock)), minSharkToUnlock);
}

// Works like ApplyRemoteConfigOnItem but with the content's own key names, and it can also change
// minDeviceType. Prices written here may be zeroed straight afterwards by ShopManager for items
// that are liveEventOnly.
void ShopItem::ApplyContentChangesOnItem(const NestedDictionary& content) {
    priceInCoins = content.GetInt("priceInCoins", priceInCoins);
    priceInGems = content.GetInt("priceInGems", priceInGems);
    liveEventOnly = content.GetBool("liveEventOnly", liveEventOnly);
    removeFromSale = content.GetBool("removeFromSale", removeFromSale);
    m_fakeDiscount = content.GetFloat("discountSale", m_fakeDiscount);
    minDeviceType = MyUtils::ParseEnum(content.GetString("minDeviceType", EnumName(minDeviceType)), minDeviceType);
    minSharkToUnlock =
        MyUtils::ParseEnum(content.GetString("minSharkToUnlock", EnumName(minSharkToUnlock)), minSharkToUnlock);
}
