/*
 * Lets other code reach two settings of a scene object through one static handle, which is set
 * when that object wakes.
 */
#pragma once

#include "foundation/Prelude.h"
#include "regional/store/IAPRechargeRewards_CN.h"

/// Holds the regional edition's scene settings, from the splash on.
class QRVApp : public Component {
public:
    // Empty until Awake has run; a component that wakes later takes the place of the earlier one.
    static Handle<QRVApp> Instance() { return m_instance; }
    const Ref<QRV::IAPRechargeRewards_CN>& qrvIAPRechargeReward() const { return m_qrvIAPRechargeReward; }
    Handle<GameObject> qrvStarCandy() const { return m_qrvStarCandy; }

    Ref<QRV::IAPRechargeRewards_CN> m_qrvIAPRechargeReward;

private:
    void Awake() override;

    static inline Handle<QRVApp> m_instance;
    Handle<GameObject> m_qrvStarCandy;

    REGISTERED(QRVApp, Component);
};
