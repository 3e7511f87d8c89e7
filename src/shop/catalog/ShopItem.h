#pragma once

#include "app/content/Accessory.h"
#include "engine/core/Pending.h"
#include "services/device/PlatformUtils.h"

/// One entry of the shop's catalogue. Its `id` names it everywhere: in the inventory, in rewards and in the save.
class ShopItem : public Object {
public:
    int DiscountedPrice() const {
        PENDING();
        return priceInCoins + priceInGems;
    }
    CLASS_ENUM(ItemType, eInvalid, Antidote, OneOffPurchase = 5, Accessory, BabyShark, FlakJacket, SecondaryBabyShark,
               Switchable = 11, Skin, Consumable, ItemsSet);
    CLASS_ENUM(Category, Unassigned = -1, Packs, Skins, Babies, Hat, Face, Neck, Fin, Body, Belly, Misc, ItemsSet,
               Count);

    bool IsEquipable() const {
        return itemtype == ItemType::Accessory || itemtype == ItemType::Skin ||
               itemtype == ItemType::SecondaryBabyShark;
    }

    std::string id;
    ItemType itemtype = ItemType::eInvalid;
    Accessory::AttachType attachType = Accessory::AttachType::unassigned;  // unassigned: as its template says
    Category m_category = Category::Unassigned;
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
    int ShopOrderIndex = 0;
    std::string m_updateTo;
    std::string m_updateFrom;
    bool m_isEditableSkin = false;
    std::string m_skinColor1 = "808080";
    std::string m_skinColor2 = "808080";
    std::string m_skinColor3 = "808080";
    bool Recommended = false;
    float m_discountUpSight = 0;
    float m_fakeDiscount = 0;
    std::string m_forceDescriptionLocalisationKey;

    std::string IconResourcePath() const { return "Textures/ShopIcons/" + id; }
    std::string LocalisedName() const {
        PENDING();
        return id;
    }

    REGISTERED(ShopItem, Object);
};
