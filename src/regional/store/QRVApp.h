#pragma once

#include "engine/resources/Resources.h"
#include "foundation/Prelude.h"

namespace QRV {
class IAPRechargeRewards_CN;
}

/// Holds the regional edition's scene settings.
class QRVApp : public Component {
public:
    static Handle<QRVApp> Instance() {
        PENDING();
        static const Ref<QRVApp> standIn = New<QRVApp>();
        return standIn;
    }
    Handle<GameObject> qrvStarCandy() const {
        PENDING();
        return Resources::Load<GameObject>("Effects/StarCandy");
    }

    Ref<QRV::IAPRechargeRewards_CN> m_qrvIAPRechargeReward;
};
