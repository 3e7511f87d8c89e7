/*
 * Publishes the component as the shared instance on waking, then has the recharge rewards
 * configure themselves.
 */
#include "regional/store/QRVApp.h"

#include "engine/core/Register.h"

REGISTER(QRVApp) {
    FIELD(m_qrvIAPRechargeReward);
    FIELD(m_qrvStarCandy);
}

void QRVApp::Awake() {
    m_instance = this;
    m_qrvIAPRechargeReward->PlatformConfiguration();
}
