/*
 * Decides which shop items are offered to the current shark and sorts them into the lists that the
 * strip of cards shows. A rebuild empties the lists, refreshes the shop, filters each item, files
 * it by category and joins the categories in shop order into m_allItems. The index ranges and the
 * badges for new items are worked out from the result, so they have to come after it. The buying
 * and colour code lowers the badges again through NoteItemSeen.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/progress/MiscManager.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/ScrollView.h"
#include "foundation/logging/ZQ.h"
#include "frontend/equip/MenuEdit_ItemView.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "liveops/collectables/CollectablesManager.h"
#include "offers/crosspromo/GameCrossPromoManager.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/QRVPointShopManager.h"
#include "run/input/InputManager.h"
#include "services/device/DevicePerformanceManager.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/packs/DiscoveryPackManager.h"
#include "shop/popups/ShopViews.h"

namespace {

using ItemType = ShopItem::ItemType;

// A device of exactly the item's minimum quality passes; only a lower one is refused.
bool SuitsDevice(const ShopItem& item) {
    if (Tarvo::DevicePerformanceManager::Instance().DeviceQuality() < Tarvo::ToDeviceQuality(item.minDeviceType)) {
        return false;
    }
    const bool isMap = item.id == "Basic Map" || item.id == "Treasure Map";
    if (isMap && InputManager::Instance()->IsRemote) return false;
    return PlatformUtils::Instance().FlagsMatchCurrentPlatform(item.platformFlags);
}

/// Promotions are looked at elsewhere.
bool IsObtainable(const ShopItem& item) {
    // Only items not yet owned are put to this test, so an owner goes on seeing one of these.
    if (item.removeFromSale || item.id == "Baby Oceana" || item.id == "Anchor Oceana") return false;
    if (item.liveEventOnly && !item.IsEventPrize()) return false;
    const CollectablesManager& collectables = *Rozu::_Instance->_CollectablesManager;
    const Ref<Collectable> source = item.isCollectablesReward ? collectables.GetCollectableByReward(item.id) : nullptr;
    // A reward for which no collectable is found counts as obtainable; only a collectable that is
    // found and inactive holds it back.
    return !source || collectables.IsCollectableActive(source->m_name);
}

/// Of an item and its upgrade, one is listed: the upgrade once both are owned.
bool IsCurrentGrade(const ShopItem& item, const InventoryManager& inventory) {
    // Take A with B as its upgrade. While A alone is owned, A passes and B fails on the second
    // line; once both are owned, A fails here and B passes.
    if (!item.m_updateTo.empty() && inventory.HasBoughtItem(item.m_updateTo)) return false;
    return item.m_updateFrom.empty() || (item.IsPurchased() && inventory.HasBoughtItem(item.m_updateFrom));
}

// The label is looked up among inactive objects too, because the badge may hang under a category
// button that is switched off.
void ShowCount(const Handle<GameObject>& badge, int count) {
    badge->GetComponentInChildren<Label>(Inactive::Include)->SetText(ShopViews::FormatAmount(count));
}

}  // namespace

// The regional rules come first and have the last word on their items. Point shop items vanish
// outside PVP mode even if owned, and gift boxes and the redeem item skip the checks on device and
// shark.
bool UIMenu_Main_SharkEquip::ShopItemCanBePopuplated(const Ref<ShopItem>& item) const {
    if (!QRV::PVPUIManager::isEnablePVPMode() && QRV::QRVPointShopManager::Instance()->isItem(item->id)) return false;
    if (shopItemPIDs.contains(item->id)) {
        // It is the presence of the key that counts, not the value stored under it.
        return !item->IsPurchased() && (item->id != "GIFT_BOX_10" || Preferences::HasKey("firstkilled"));
    }
    return item->id == shopItemRedeem || ShopItemCanBePopuplatedTarvo(item);
}

bool UIMenu_Main_SharkEquip::ShopItemCanBePopuplatedTarvo(const Ref<ShopItem>& item) const {
    const bool owned = item->IsPurchased();
    if (!SuitsDevice(*item) || !SuitsCurrentShark(*item) || (!owned && item->removeFromSale)) return false;
    if (item->m_category == Category::Packs &&
        (owned || !DiscoveryPackManager::Instance()->IsShopItemAvailable(item->id))) {
        return false;
    }
    if (!owned && item->IsCrossPromoItem()) {
        if (!GameCrossPromoManager::Instance()->IsCrossPromoActive(item->id)) return false;
        // A side effect of filtering: the promotion is reported as viewed even when the caller is
        // only counting new items.
        ReportPromotionViewed(item->id);
    }
    if (item->id == "Blood Bath" && !MiscManager::Instance()->IsBloodAllowed()) return false;
    // Owned items need not be obtainable any more, but they still give way to their upgrade.
    return (owned || IsObtainable(*item)) && IsCurrentGrade(*item, *m_inventoryManager);
}

void UIMenu_Main_SharkEquip::ReportPromotionViewed(const std::string& itemId) {
    // The filter runs again at each rebuild and count, so the ids already seen are kept and a
    // promotion is reported once.
    if (std::ranges::count(mCrossPromoItemsViewed, itemId) > 0) return;
    mCrossPromoItemsViewed.push_back(itemId);
    if (const Ref<CrossPromo> promo = GameCrossPromoManager::Instance()->FindCrossPromo(itemId)) {
        TarvoAnalytics::ReportGameCrossPromoAction(promo->name, TarvoAnalytics::EGamePromoAction::ShopItemViewed);
    }
}

// Sharks are compared by their order in SharkType, so moving an enumerator changes who may use an
// item.
bool UIMenu_Main_SharkEquip::SuitsCurrentShark(const ShopItem& item) const {
    if (item.IsLocked() == ShopItem::LockState::lockedInvisible) return false;
    if (std::ranges::count(item.dontUseWithSharks, m_currentShark) > 0) return false;
    const Ref<SharkRecord> shark = m_sharkStats->GetStats(m_currentShark);
    switch (item.itemtype) {
        case ItemType::Skin:
            return item.sharkExclusivityID == m_currentShark && (!shark->isEvolution() || shark->ShowEvolved);
        case ItemType::BabyShark:
            // Babies tied to a shark before megalodon are always let through here; from megalodon
            // on, that shark has to be fully visible.
            return item.sharkExclusivityID < SharkType::megalodon ||
                   m_sharkStats->GetSharkVisibility(item.sharkExclusivityID) == SecretSharkVisibility::shark;
        // The two limits differ by one shark: megalodon itself gets the FlakJacket but not the
        // Antidote.
        case ItemType::FlakJacket: return m_currentShark <= SharkType::megalodon;
        case ItemType::Antidote: return m_currentShark < SharkType::megalodon;
        default: return true;
    }
}

// Pressing buy on a card marks its item as read and so ends this state, but the badge falls only
// when NoteItemSeen is called.
bool UIMenu_Main_SharkEquip::ShopItemIsNew(const ShopItem& item) const {
    return item.markAsNew && item.IsLocked() != ShopItem::LockState::lockedVisible &&
           !m_inventoryManager->GetShopItemInteractionDescriptionRead(item.id);
}

// Leaves shark behind as the current one, since the filter reads m_currentShark. It counts over
// the whole shop, so the strip need not have been filled.
int UIMenu_Main_SharkEquip::GetItemsNewCount(SharkType shark, bool rebuildShop) {
    SetCurrentShark(shark);
    if (rebuildShop) m_shopManager->RebuildShop();
    return static_cast<int>(std::ranges::count_if(m_shopManager->m_shopItems, [this](const Ref<ShopItem>& item) {
        return ShopItemCanBePopuplated(item) && ShopItemIsNew(*item);
    }));
}

void UIMenu_Main_SharkEquip::RebuildShopItems() {
    // The layout below measures the first card of the pool, so there has to be one.
    if (m_poolItemView.empty()) return;
    RemoveAllItems();
    m_shopManager->RebuildShop();
    PopulateItems();
    CalculateContentWidth();
    // A glide still running would be heading for a place in the old strip.
    mAutoScroll_running = false;
    m_scrollRect->SetHorizontalNormalizedPosition(0);
}

// The lists have to be full before the other steps, as the arrows, the ranges and the badges are
// all worked out from them.
void UIMenu_Main_SharkEquip::PopulateItems() {
    CheckShopItemsCategory();
    OnChangeCategory();
    CreateRanges();
    LoadNewNotifications();
}

void UIMenu_Main_SharkEquip::RemoveAllItems() {
    // The badges are objects in the scene; clearing the map alone would leave them on their
    // buttons.
    for (const auto& [category, badge] : m_newsNotifications) Destroy(badge);
    m_newsNotifications.clear();
    m_categoriesNewNotifications.clear();
    for (const Category category : ShopManager::m_categoriesOrder) GetCategoryItemsList(category)->clear();
    m_allItems.clear();
}

UIMenu_Main_SharkEquip::Items* UIMenu_Main_SharkEquip::GetCategoryItemsList(Category category) {
    // The const was added one step earlier by as_const, so casting it off only gives back the
    // access this overload already had.
    return const_cast<Items*>(std::as_const(*this).GetCategoryItemsList(category));
}

// Each category in m_categoriesOrder needs a case here, because the loops over that order use the
// list without a check. For other categories null means no list: CountIn gives 0 and
// AddItemToCategoryList drops the item.
const UIMenu_Main_SharkEquip::Items* UIMenu_Main_SharkEquip::GetCategoryItemsList(Category category) const {
    switch (category) {
        case Category::Packs: return &m_packItems;
        case Category::ItemsSet: return &m_itemSetItems;
        case Category::Skins: return &m_skinItems;
        case Category::Babies: return &m_babyItems;
        case Category::Hat: return &m_hatItems;
        case Category::Face: return &m_faceItems;
        case Category::Neck: return &m_neckItems;
        case Category::Fin: return &m_finItems;
        case Category::Body: return &m_bodyItems;
        case Category::Belly: return &m_bellyItems;
        case Category::Misc: return &m_miscItems;
        default: return nullptr;
    }
}

int UIMenu_Main_SharkEquip::CountIn(Category category) const {
    const Items* list = GetCategoryItemsList(category);
    return list ? static_cast<int>(list->size()) : 0;
}

// Appends to m_allItems and adds to the counts of new items without resetting either, so
// RemoveAllItems has to run before it.
void UIMenu_Main_SharkEquip::CheckShopItemsCategory() {
    for (const Category category : ShopManager::m_categoriesOrder) GetCategoryItemsList(category)->clear();
    for (const Ref<ShopItem>& item : m_shopManager->m_shopItems) {
        if (!ShopItemCanBePopuplated(item)) continue;
        const int missions = item->freeAfterCompletedMissions;
        // With 10 missions asked for and 12 completed the item becomes free; 0 means that missions
        // never make it so.
        if (missions > 0 && m_numMissionsCompleted >= missions) item->MakeFree();
        AddItemToCategoryList(item);
    }
    std::erase_if(m_babyItems, [](const Ref<ShopItem>& item) { return InventoryManager::IsHonorItem(item->id); });
    for (const Category category : ShopManager::m_categoriesOrder) {
        for (const Ref<ShopItem>& item : *GetCategoryItemsList(category)) m_allItems.push_back(item);
    }
}

void UIMenu_Main_SharkEquip::AddItemToCategoryList(const Ref<ShopItem>& item) {
    if (!item) return ZQ::MainMenu.Error("ShopItem is null: ");
    const Category category = ShopManager::GetShopItemCategory(item);
    Items* list = GetCategoryItemsList(category);
    if (!list) return;
    list->push_back(item);
    if (ShopItemIsNew(*item)) ++m_categoriesNewNotifications[category];
}

// Both ends of a range are inclusive: counts of 3, 0 and 5 give {0, 2}, no entry and {3, 7}. An
// empty category may keep a range from an earlier rebuild, so readers check CountIn first.
void UIMenu_Main_SharkEquip::CreateRanges() {
    int index = 0;
    for (const Category category : ShopManager::m_categoriesOrder) {
        if (CountIn(category) > 0) m_categoryRanges[category] = {index, index + CountIn(category) - 1};
        index += CountIn(category);
    }
}

void UIMenu_Main_SharkEquip::UpdateItemsBar() {
    for (const Card& card : m_poolItemView) card->UpdateButton();
}

void UIMenu_Main_SharkEquip::LoadNewNotifications() {
    const auto source = Resources::Load<RectTransform>("UIPrefabs/Notifications/NotificationGlobe");
    // Without the prefab the counts live on and no badge is made, which is why
    // UpdateNewNotifications tests the badge before writing to it.
    if (!source) return;
    for (const auto& [category, count] : m_categoriesNewNotifications) {
        const Handle<RectTransform> badge = Instantiate(source, BarButtonOf(category)->Find("AnchorNotification"));
        badge->SetAnchoredPosition(kZero2);
        ShowCount(m_newsNotifications[category] = badge->GetGameObject(), count);
    }
}

void UIMenu_Main_SharkEquip::UpdateNewNotifications(Category category) {
    if (!m_categoriesNewNotifications.contains(category)) return;
    const Handle<GameObject> badge = m_newsNotifications[category];
    // From 2 to 1 the label is rewritten. From 1 to 0 the badge and both entries go, and a further
    // call stops at the first line.
    if (const int count = --m_categoriesNewNotifications[category]; count != 0) {
        if (badge) ShowCount(badge, count);
        return;
    }
    Destroy(badge);
    m_newsNotifications.erase(category);
    m_categoriesNewNotifications.erase(category);
}

// Each call takes one off the badge, so callers make it only for an item that was new.
void UIMenu_Main_SharkEquip::NoteItemSeen(const Ref<ShopItem>& item) {
    UpdateNewNotifications(ShopManager::GetShopItemCategory(item));
    m_menuMain->UpdateItemsNewCount(true);
}
