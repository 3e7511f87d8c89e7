#pragma once

#include <array>
#include <map>

#include "shop/catalog/ShopItem.h"

namespace QRV {
class PackLocalStoreProduct;
}

/// The catalogue of everything that the player can own, sharks and currency aside. The rest of the game addresses items
/// by name, in any letter case. ShopOrder.cpp sorts the list for the equipment panel.
class ShopManager : public Object {
public:
    using ShopItem = ::ShopItem;
    using ItemType = ShopItem::ItemType;
    using Category = ShopItem::Category;

    /// The order of the equipment panel.
    struct SortShopHelper {
        static const SortShopHelper Instance;
        int Compare(const Ref<ShopItem>& a, const Ref<ShopItem>& b) const;
    };

    /// The order of the shop's tabs.
    static constexpr std::array m_categoriesOrder{
        Category::Packs, Category::ItemsSet, Category::Skins, Category::Babies, Category::Hat, Category::Face,
        Category::Neck,  Category::Fin,      Category::Body,  Category::Belly,  Category::Misc};

    /// Builds the catalogue from the regional items and the root's settings.
    ShopManager();
    ~ShopManager() override;

    Ref<ShopItem> GetItemFromName(std::string_view name) const;
    Ref<ShopItem> GetItemFromNameWithoutSpaces(std::string_view name) const;
    /// -1 for an unknown name.
    int GetIndexFromName(std::string_view name) const;

    static Category GetShopItemCategory(const Ref<ShopItem>& item);
    /// Empty unless the item names its category itself.
    static std::string GetLocalizedCategory(const Ref<ShopItem>& item);
    static Accessory::AttachType GetAccessoryAttachType(const Ref<ShopItem>& item);
    /// The shared template, with the remote and the regional changes written into it.
    static Handle<Accessory> GetAccessoryPrefab(const Ref<ShopItem>& item);
    static Handle<Accessory> GetAccessoryPrefabTarvo(const Ref<ShopItem>& item);
    static std::optional<GameplayEffects> GetGameplayEffectsForShopItem(const Ref<ShopItem>& item);

    void ApplyContentChanges(const NestedDictionary& content);
    Task<> ApplyRemoteConfigAsync(RemoteConfigManager& provider);

    void RebuildShop(bool basicOnly = false);
    void RebuildShopTarvo(bool basicOnly);
    /// Whether this item is sold in the live event's real-money pack.
    bool purchaseItemInIAP(std::string_view itemName) const;

    // By position in the list.
    int GetNumItems() const { return static_cast<int>(m_shopItems.size()); }
    int GetNumPurchasedItems() const;
    std::string GetName(int index) const { return m_shopItems.at(index)->id; }
    std::string GetLocalisedNameID(int index) const { return m_shopItems.at(index)->NameLocalisationKey(); }
    std::string GetLocalisedName(int index) const { return m_shopItems.at(index)->LocalisedName(); }
    std::string GetDescription(int index) const { return m_shopItems.at(index)->LocalisedDescription(); }
    std::string GetLocalisedDescriptionID(int index) const {
        return m_shopItems.at(index)->DescriptionLocalisationKey();
    }
    int GetPriceInGold(int index) const { return m_shopItems.at(index)->DiscountedPrice(); }
    int GetPriceInGems(int index) const { return m_shopItems.at(index)->DiscountedPrice(); }
    int GetMaxCarryable(int index) const { return m_shopItems.at(index)->MaxCarryable(); }

    std::vector<Ref<ShopItem>> m_shopItems;
    Ref<QRV::PackLocalStoreProduct> lastPackFromLiveEvent;

private:
    Task<> ApplyRemoteConfigInSlices(RemoteConfigManager* provider);
    void FlagNewShopItems();
    void SortShop(bool basicOnly);
    void SortSpecialItems();
    void MoveShopItemToEndIfPurchased(std::string_view name);
    void MoveToLast(const Ref<ShopItem>& item);
    void makeShopItemAsLiveEventOnly(std::string_view name);
    void moveShopItemToFirstIfUnpurchased(Ref<ShopItem> item);

    static inline std::map<std::string, Accessory::AttachType> m_accessoryAttachTypesDict;

    std::map<std::string, Ref<ShopItem>> m_shopItemsLookup;  // by upper-case id
};
