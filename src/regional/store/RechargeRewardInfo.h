#pragma once

#include "foundation/Prelude.h"

namespace QRV {

ENUM(RechargeItemType, SharkType, PetType, CurrencyType, ConsumablesType, ItemType);

/// One reward, for paying or for giving one's real name. A row of the recharge event is claimed once per event; when
/// its shark or item is owned already, it pays the conversion instead.
struct RechargeRewardInfo {
    std::string m_rewardsID;
    std::string m_rewardsName;       // the designer's label, not shown
    std::string m_activePlatformID;  // under which the claim is saved
    std::string m_itemKey;           // a shark type's name, a shop item's, "Coins" or "Gems"
    int m_itemCount = 0;
    RechargeItemType m_itemType = RechargeItemType::CurrencyType;
    float m_itemScale = 1;
    Vector3 m_itemPosition{0, 0, 0};
    Vector3 m_itemRotation{0, 0, 0};  // Euler angles, in degrees
    std::string m_conversionKey;      // "Coins" or "Gems"
    int m_conversionCount = 0;
    int m_rechargeCount = 0;  // the total that must have been paid, in whole yuan
    bool customIcon = false;  // a shark whose row carries its own picture

    bool isCustomIcon() const { return customIcon; }
    const std::string& activePlatformID() const { return m_activePlatformID; }
    void SetActivePlatformID(std::string id) { m_activePlatformID = std::move(id); }
    /// Whether this event's row has been claimed.
    bool isClaimed() const;
    void claim() const;

    REGISTERED_STRUCT(RechargeRewardInfo);
};

}  // namespace QRV
