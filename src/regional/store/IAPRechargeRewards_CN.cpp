#include "regional/store/IAPRechargeRewards_CN.h"

#include "engine/core/Register.h"
#include "regional/shell/QRVManager.h"

namespace QRV {

REGISTER(IAPRechargeRewards_CN) { FIELD(m_iapRechargeRewardsList); }

void IAPRechargeRewards_CN::PrepareForPlatform() {
    for (RechargeRewardInfo& row : m_iapRechargeRewardsList) row.m_activePlatformID = row.m_rewardsID;
}

bool IAPRechargeRewards_CN::canCumulate(int64_t purchasedTime) const {
    const Handle<QRVManager> manager = QRVManager::Instance();
    return manager->rechargeStartTime() <= purchasedTime && purchasedTime < manager->rechargeEndTime();
}

}  // namespace QRV
