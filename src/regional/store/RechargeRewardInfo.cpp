/*
 * Registers the reward's fields by name and keeps its claim in the user data as 0 or 1. The key
 * comes from the active platform id, which is not a registered field, so `SetActivePlatformID`
 * must come before `isClaimed` and `claim`.
 */
#include "regional/store/RechargeRewardInfo.h"

#include "engine/core/Register.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/save/UserDataKey.h"

namespace QRV {

REGISTER(RechargeRewardInfo) {
    FIELD(m_rewardsID);
    FIELD(m_rewardsName);
    FIELD(m_itemKey);
    FIELD(m_itemCount);
    FIELD(m_itemType);
    FIELD(m_itemScale);
    FIELD(m_itemPosition);
    FIELD(m_itemRotation);
    FIELD(m_conversionKey);
    FIELD(m_conversionCount);
    FIELD(m_rechargeCount);
    FIELD(customIcon);
}

bool RechargeRewardInfo::isClaimed() const {
    return QRVTool::getUserDataByKey(UserDataKey::rechargeClaimedKey(activePlatformID()), 0) != 0;
}

void RechargeRewardInfo::claim() const {
    QRVTool::setUserDataByKey(UserDataKey::rechargeClaimedKey(activePlatformID()), 1);
}

}  // namespace QRV
