/*
 * Holds one catalogue entry as plain public data, with the rules that interpret it. The data is
 * filled in from outside and may be changed later by remote config, content changes or the shop's
 * rebuild, so most answers are computed when asked. The text keys are the exception: they are
 * cached inside the object and stay until ClearCache or a forced key replaces them. ShopManager
 * owns the list of entries and gives each its place in the default order.
 */
#pragma once

#include "app/content/Accessory.h"
#include "services/device/PlatformUtils.h"

/// One entry of the shop's catalogue. Its `id` names it everywhere: in the inventory, in rewards and in the save.
class ShopItem : public Object {
public:
    // The explicit 5 and 11 leave gaps in the numbering: Accessory is 6, SecondaryBabyShark 9 and
    // Skin 12. A kind inserted in the middle would shift the numbers after it.
    CLASS_ENUM(ItemType, eInvalid, Antidote, OneOffPurchase = 5, Accessory, BabyShark, FlakJacket, SecondaryBabyShark,
               Switchable = 11, Skin, Consumable, ItemsSet);
    // ShopManager uses the number as an index into its table of text keys, from Packs at 0 to Misc
    // at 9. A new category in between needs a key at the same place there.
    CLASS_ENUM(Category, Unassigned = -1, Packs, Skins, Babies, Hat, Face, Neck, Fin, Body, Belly, Misc, ItemsSet,
               Count);
    // The order matters to the equipment panel, which sorts by the negated number: unlocked (2)
    // comes first and lockedVisible (0) last.
    CLASS_ENUM(LockState, lockedVisible, lockedInvisible, unlocked);

    int MaxCarryable() const;
    bool IsEquipable() const {
        return itemtype == ItemType::Accessory || itemtype == ItemType::Skin ||
               itemtype == ItemType::SecondaryBabyShark;
    }
    bool IsSwitchable() const { return itemtype == ItemType::BabyShark || itemtype == ItemType::Switchable; }
    /// Whether its own slot is one of the two for baby sharks.
    bool HasBabySlot() const;
    /// Whether it is reserved for this shark or for this evolved form.
    bool IsExclusiveTo(SharkType shark) const {
        // Pass a real shark: SharkType::none would match an item that leaves either field unset.
        return sharkExclusivityID == shark || sharkEvolvedExclusiveID == shark;
    }
    bool IsLockable() const;
    bool IsCrossPromoItem() const;
    bool IsEventPrize() const;

    // These three are false while there is no inventory.
    bool IsPurchased() const;
    // True only at exactly MaxCarryable. For items that don't stack, owning one is enough.
    bool IsMaxPurchased() const;
    bool IsEquipped() const;

    // The combined answer: exclusivity first, then ownership, then the prerequisite item, then the
    // minimum shark. The three functions below each test one reason and ignore ownership of this
    // item.
    LockState IsLocked() const;
    LockState LockedBySharkIdExclusivity() const;
    LockState LockedByOtherItem() const;
    LockState LockedBySharkLevel() const;

    bool IsPaidInGems() const { return priceInGems >= 1; }
    // Limited to 0 to 1, unlike the raw value in DiscountedPrice: a discount of -0.2 reads as 0
    // here, yet turns a price of 100 into 120.
    float FakeDiscount() const { return Clamp01(m_fakeDiscount); }
    /// Never below 0. A negative discount raises it.
    int DiscountedPrice() const;

    const std::string& NameLocalisationKey() const;
    const std::string& DescriptionLocalisationKey() const;
    // Fills the cache directly, so the key is used in place of the derived one until ClearCache
    // drops it.
    void SetDescriptionLocalisationKey(std::string key) { m_descriptionLocalisationKey = std::move(key); }
    const std::string& UnlockItemDescriptionLocalisationKey() const;
    std::string LocalisedName() const;
    std::string LocalisedDescription() const;
    std::string LocalisedUnlockDescription() const;
    void ClearCache();

    // Keeps the spaces of the id, whereas PrefabResourcePath removes them.
    std::string IconResourcePath() const { return "Textures/ShopIcons/" + id; }
    /// Empty for the kinds that have no template.
    std::string PrefabResourcePath() const;

    Color SkinColor1() const { return ParseSkinColor(m_skinColor1); }
    Color SkinColor2() const { return ParseSkinColor(m_skinColor2); }
    Color SkinColor3() const { return ParseSkinColor(m_skinColor3); }
    void SetSkinColor1(Color color) { m_skinColor1 = color.ToHex(); }
    void SetSkinColor2(Color color) { m_skinColor2 = color.ToHex(); }
    void SetSkinColor3(Color color) { m_skinColor3 = color.ToHex(); }

    /// The default order, by `ShopOrderIndex`. A missing item comes first.
    int CompareTo(const Ref<ShopItem>& other) const;

    void ApplyRemoteConfigOnItem(RemoteConfigManager& provider, const std::string& keyPrefix);
    void ApplyContentChangesOnItem(const NestedDictionary& content);
    // ShopManager calls this for live event items after applying changes, so a configured price
    // doesn't survive on them.
    void MakeFree() { priceInCoins = priceInGems = 0; }

    std::string id;
    ItemType itemtype = ItemType::eInvalid;
    Accessory::AttachType attachType = Accessory::AttachType::unassigned;  // unassigned: as its template says
    Category m_category = Category::Unassigned;                            // unassigned: derived
    int priceInCoins = 0;
    int priceInGems = 0;
    SharkType sharkExclusivityID = SharkType::none;
    SharkType sharkEvolvedExclusiveID = SharkType::none;
    std::vector<SharkType> dontUseWithSharks;
    std::string lockedUntilPurchasedItem;
    SharkType minSharkToUnlock = SharkType::none;
    bool visibleWhileLockedByShark = false;
    bool visibleWhileLockedByItem = true;
    int freeAfterCompletedMissions = 0;
    PlatformUtils::DeviceType minDeviceType = PlatformUtils::DeviceType::low;
    PlatformUtils::PlatformFlags platformFlags;
    bool removeFromSale = false;
    bool liveEventOnly = false;
    bool isCollectablesReward = false;
    bool markAsNew = false;
    // Not among the registered fields: ShopManager's constructor sets it from the position in the
    // list.
    int ShopOrderIndex = 0;
    std::string m_updateTo;
    std::string m_updateFrom;
    bool m_isEditableSkin = false;
    // Written without a leading "#", which ParseSkinColor adds.
    std::string m_skinColor1 = "808080";
    std::string m_skinColor2 = "808080";
    std::string m_skinColor3 = "808080";
    bool Recommended = false;
    float m_discountUpSight = 0;
    float m_fakeDiscount = 0;
    std::string m_forceDescriptionLocalisationKey;

private:
    static Color ParseSkinColor(const std::string& hex);
    // The cache passed in must be one of the mutable members below, since the returned reference
    // points into it.
    const std::string& CachedKey(std::string& cache, std::string_view suffix) const;

    // Mutable so that the const getters can fill them on first use.
    mutable std::string m_nameLocalisationKey;
    mutable std::string m_descriptionLocalisationKey;
    mutable std::string m_unlockItemDescriptionLocalizationKey;

    REGISTERED(ShopItem, Object);
};
