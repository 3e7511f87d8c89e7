/*
 * Builds the catalogue, finds items in it and lays outside changes over it. The constructor joins
 * the settings' items with the regional ones, numbers them and indexes them by upper-case id; the
 * list may be reordered later, but the index holds the items themselves and stays valid. Accessory
 * templates are loaded on demand, and changes are written into the loaded template. The slot found
 * for each id is remembered in a static table shared by all callers. Remote config is applied to
 * the items in time slices, content changes in one go.
 */
#include "shop/catalog/ShopManager.h"

#include "app/boot/Rozu.h"
#include "app/config/RemoteConfigManager.h"
#include "app/content/Content_ShopItems.h"
#include "app/localization/Localization.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/Debug.h"
#include "foundation/logging/ZQ.h"
#include "foundation/slicing/TimeSlicing.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "regional/store/QRVShopManager.h"

namespace {

using AttachType = Accessory::AttachType;
using Category = ShopItem::Category;

constexpr float kPartyHatGold = 25;
constexpr float kRibbonGoldRushSeconds = 3.5f;

// Glasses and face share one category, as do body and body2. A slot that isn't listed leaves the
// accessory unassigned.
constexpr std::pair<AttachType, Category> kCategoryOfSlot[] = {
    {AttachType::hat, Category::Hat},       {AttachType::glasses, Category::Face}, {AttachType::neck, Category::Neck},
    {AttachType::dorsalFin, Category::Fin}, {AttachType::body, Category::Body},    {AttachType::face, Category::Face},
    {AttachType::belly, Category::Belly},   {AttachType::body2, Category::Body},
};

/// By the category's number.
constexpr const char* kCategoryKeys[] = {
    "TID_SHOPITEM_CATEGORY_PACKS", "TID_SHOPITEM_CATEGORY_SKINS", "TID_SHOPITEM_CATEGORY_BABIES",
    "TID_SHOPITEM_CATEGORY_HATS",  "TID_SHOPITEM_CATEGORY_FACE",  "TID_SHOPITEM_CATEGORY_NECK",
    "TID_SHOPITEM_CATEGORY_FIN",   "TID_SHOPITEM_CATEGORY_BODY",  "TID_SHOPITEM_CATEGORY_BELLY",
    "TID_SHOPITEM_CATEGORY_MISC",
};

// Applied to both sides of a comparison, so spaces and letter case don't count.
std::string Squeezed(std::string_view name) { return Text::Replace(Text::ToUpper(name), " ", ""); }

std::string RemotePrefix(const ShopItem& item) { return "SM." + item.id + "."; }

}  // namespace

ShopManager::ShopManager() {
    const auto regional = Resources::Load<QRV::QRVShopManager>("QRVShopManager");
    // Copies the list but not the items: changes to an item are seen through the settings as well.
    // Without settings the catalogue starts empty.
    if (const Ref<Content_ShopItems>& content = Rozu::_Instance->m_settingsShopItems) m_shopItems = content->mShopItems;
    // Has to come before the loop, or the regional items would get neither an order index nor a
    // lookup entry.
    regional->addShopItemsFromQRV(*this);
    for (int index = 0; const Ref<ShopItem>& item : m_shopItems) {
        item->ShopOrderIndex = index++;
        // With two ids that differ only in letter case, emplace keeps the first; the second stays
        // in the list but can't be found by name.
        m_shopItemsLookup.emplace(Text::ToUpper(item->id), item);
    }
    // Runs last, when names can already be looked up.
    regional->modifyOldItems(*this);
}

ShopManager::~ShopManager() = default;

Ref<ShopItem> ShopManager::GetItemFromName(std::string_view name) const {
    const auto found = m_shopItemsLookup.find(Text::ToUpper(name));
    return name.empty() || found == m_shopItemsLookup.end() ? nullptr : found->second;
}

Ref<ShopItem> ShopManager::GetItemFromNameWithoutSpaces(std::string_view name) const {
    // Searches the whole list, since the lookup's keys still contain their spaces.
    const auto found =
        std::ranges::find(m_shopItems, Squeezed(name), [](const Ref<ShopItem>& item) { return Squeezed(item->id); });
    return found == m_shopItems.end() ? nullptr : *found;
}

int ShopManager::GetIndexFromName(std::string_view name) const {
    // The index is the current position, so it goes out of date when the shop is rebuilt. An
    // unknown name becomes a null item, which isn't found and gives -1.
    const auto found = std::ranges::find(m_shopItems, GetItemFromName(name));
    return found == m_shopItems.end() ? -1 : static_cast<int>(found - m_shopItems.begin());
}

// Counts fully bought items: one with 3 of 10 in stock is left out.
int ShopManager::GetNumPurchasedItems() const {
    return static_cast<int>(
        std::ranges::count_if(m_shopItems, [](const Ref<ShopItem>& item) { return item->IsMaxPurchased(); }));
}

Category ShopManager::GetShopItemCategory(const Ref<ShopItem>& item) {
    const std::string& id = item->id;
    const ItemType type = item->itemtype;
    // A category named by the item wins over everything derived below.
    if (item->m_category != Category::Unassigned) return item->m_category;
    if (type == ItemType::BabyShark || type == ItemType::SecondaryBabyShark) return Category::Babies;
    if (type == ItemType::Skin) return Category::Skins;
    if (id == "Discovery Pack" || id == "Shark Week Pack") return Category::Packs;
    // These are matched by id whatever their type, so this has to stand before the test that gives
    // up on non-accessories.
    if (Text::Contains(id, "Shark Signal") || Text::Contains(id, "Map") || id == "Blood Bath" || id == "Telescope") {
        return Category::Misc;
    }
    if (type != ItemType::Accessory) return Category::Unassigned;
    for (const auto& [slot, category] : kCategoryOfSlot) {
        // The first call for an item may load its template to learn the slot; later ones read the
        // table.
        if (slot == GetAccessoryAttachType(item)) return category;
    }
    return Category::Unassigned;
}

std::string ShopManager::GetLocalizedCategory(const Ref<ShopItem>& item) {
    // Uses the item's own field, not the derived category. Unassigned is -1 and ItemsSet is 10,
    // both outside the ten keys, so they give an empty text.
    const int index = static_cast<int>(item->m_category);
    return index >= 0 && index < std::ssize(kCategoryKeys) ? Localization::instance()->Get(kCategoryKeys[index]) : "";
}

AttachType ShopManager::GetAccessoryAttachType(const Ref<ShopItem>& item) {
    // The result is kept per id, including invalid for a template that couldn't be loaded, so a
    // failed load isn't tried again here.
    if (!m_accessoryAttachTypesDict.contains(item->id)) {
        AttachType slot = item->attachType;
        if (slot == AttachType::unassigned) {
            const Handle<Accessory> prefab = GetAccessoryPrefab(item);
            slot = prefab ? prefab->m_attachType : AttachType::invalid;
        }
        m_accessoryAttachTypesDict[item->id] = slot;
    }
    return m_accessoryAttachTypesDict[item->id];
}

Handle<Accessory> ShopManager::GetAccessoryPrefab(const Ref<ShopItem>& item) {
    const Handle<Accessory> prefab = GetAccessoryPrefabTarvo(item);
    if (!prefab) return nullptr;
    // A reference into the template, so the assignments below change what later users of it see.
    // They come after the remote changes and therefore override them for these fields.
    GameplayEffects& effects = prefab->m_gameplayEffects;
    if (Text::EqualsIgnoreCase(item->id, "Party hat")) {
        effects.m_gold = kPartyHatGold;
        effects.m_goldRushDuration = 0;
    } else if (Text::EqualsIgnoreCase(item->id, "Ribbon")) {
        effects.m_goldRushDuration = kRibbonGoldRushSeconds;
    }
    return prefab;
}

Handle<Accessory> ShopManager::GetAccessoryPrefabTarvo(const Ref<ShopItem>& item) {
    // A null item and a kind without a template both end here quietly; only a template that should
    // exist but doesn't is logged.
    const std::string path = item ? item->PrefabResourcePath() : "";
    if (path.empty()) return nullptr;
    const Handle<Accessory> prefab = Resources::Load<Accessory>(path);
    if (!prefab) {
        ZQ::Shop.Error("Got a null accessory prefab for shop item: " + item->id + " at path " + path);
        return nullptr;
    }
    RemoteConfigManager& remote = RemoteConfigManager::Instance();
    // Two layers are applied in turn: single variables under the "SM." prefix, then the map for
    // the whole item. Both write into the loaded template.
    prefab->m_gameplayEffects.ApplyRemoteConfigOnAccessory(remote, RemotePrefix(*item));
    const std::string variable = "Content.ShopItems." + item->id;
    // A missing variable gives an empty Value, which isn't a map, so the second layer is skipped.
    if (const Value changes = remote.HasVariable(variable) ? remote.GetVariableObject(variable) : Value();
        changes.IsMap()) {
        prefab->m_gameplayEffects.ApplyContentChangesOnAccessory(NestedDictionary(changes));
    }
    // emplace leaves a slot already recorded for this id as it is.
    m_accessoryAttachTypesDict.emplace(item->id, prefab->m_attachType);
    return prefab;
}

std::optional<GameplayEffects> ShopManager::GetGameplayEffectsForShopItem(const Ref<ShopItem>& item) {
    // Consumables are turned away although they have a path, so their absence of effects isn't
    // logged as an error. The item itself must not be null.
    if (item->itemtype == ItemType::Consumable || item->PrefabResourcePath().empty()) return std::nullopt;
    if (const Handle<Accessory> prefab = GetAccessoryPrefab(item)) return prefab->m_gameplayEffects;
    ZQ::Shop.Error("ShopItem did not have any GameplayEffects: " + item->id);
    return std::nullopt;
}

void ShopManager::ApplyContentChanges(const NestedDictionary& content) {
    // Both blocks may name the same item; "ShopItems" is applied second and wins where they set
    // the same field.
    for (const char* block : {"Items", "ShopItems"}) {
        const std::optional<NestedDictionary> entries = content.GetNestedDictionary(block);
        if (!entries) continue;
        for (const auto& [name, changes] : entries->Data().AsMap()) {
            const Ref<ShopItem> item = GetItemFromName(name);
            if (!item) {
                Debug::LogError("Tried to apply content change but item " + name + " does not exist");
            } else if (changes.IsMap()) {
                item->ApplyContentChangesOnItem(NestedDictionary(changes));
                // Tested after the changes, so an item that has just become liveEventOnly is free
                // even if the same entry gives it a price.
                if (item->liveEventOnly) item->MakeFree();
            }
        }
    }
}

// The coroutine keeps the provider's address while suspended, so the provider must outlive the
// returned task.
Task<> ShopManager::ApplyRemoteConfigAsync(RemoteConfigManager& provider) {
    return ApplyRemoteConfigInSlices(&provider);
}

Task<> ShopManager::ApplyRemoteConfigInSlices(RemoteConfigManager* provider) {
    const auto slicer = Tarvo::TimeSlicingAwaiter::FromStarted(Tarvo::TimeSlicingConstants::TargetMsFor10Fps);
    const std::vector<Ref<ShopItem>> items = m_shopItems;  // the list may be sorted between slices
    for (const Ref<ShopItem>& item : items) {
        item->ApplyRemoteConfigOnItem(*provider, RemotePrefix(*item));
        if (item->liveEventOnly) item->MakeFree();
        // Each item is finished, including its price, before control may be given up, so other
        // code never meets a half-changed one.
        co_await slicer->TryTimeSlice();
    }
}
