#include "liveops/collectables/Collectable.h"

#include "engine/core/Register.h"

REGISTER(Collectable::Item) {
    FIELD(sku);
    FIELD(type);
    FIELD(tid);
}

REGISTER(Collectable) {
    FIELD(m_name);
    FIELD(m_minDeviceType);
    FIELD(m_rewardId);
    FIELD(m_startDate);
    FIELD(m_expireDate);
    FIELD(m_IntervalInHours);
    FIELD(m_tipToShow);
    FIELD(m_tidRewardGot);
    FIELD(m_itemsList);
}
