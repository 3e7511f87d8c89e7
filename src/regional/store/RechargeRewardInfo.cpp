#include "regional/store/RechargeRewardInfo.h"

#include "engine/core/Register.h"

namespace QRV {

REGISTER(RechargeRewardInfo) {
    FIELD(m_rewardsID);
    FIELD(m_itemKey);
    FIELD(m_itemCount);
    FIELD(m_itemType);
    FIELD(customIcon);
}

}  // namespace QRV
