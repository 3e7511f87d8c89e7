#pragma once

#include "foundation/Prelude.h"

namespace QRV {

ENUM(RechargeItemType, SharkType, PetType, CurrencyType, ConsumablesType, ItemType);

/// One reward, for paying or for giving one's real name.
struct RechargeRewardInfo {
    std::string m_rewardsID;
    std::string m_activePlatformID;  // under which the claim is saved
    std::string m_itemKey;
    int m_itemCount = 0;
    RechargeItemType m_itemType = RechargeItemType::CurrencyType;
    bool customIcon = false;

    REGISTERED_STRUCT(RechargeRewardInfo);
};

}  // namespace QRV
