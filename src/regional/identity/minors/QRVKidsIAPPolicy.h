#pragma once

#include <memory>

#include "foundation/Prelude.h"

namespace QRV {

class QRVKidsValidate;

/// A refusal's name is reported, and ends the key of its message.
ENUM(IAPPolicyResult, OK, UNDER_8_NO_IAP, UNDER_16_ONCE_OVER, UNDER_16_MONTH_OVER, UNDER_18_ONCE_OVER,
     UNDER_18_MONTH_OVER);

/// The spending rule of one age band. Prices are in yuan.
class IIAPPolicyAgeStrategy {
public:
    virtual ~IIAPPolicyAgeStrategy() = default;
    virtual IAPPolicyResult doCheck(uint32_t productPrice) const = 0;
};

/// Says whether the player may spend so much. The age band is chosen at the first check of a real-named player.
class QRVKidsIAPPolicy : public Component {
public:
    using IAPPolicyResult = QRV::IAPPolicyResult;

    IAPPolicyResult doCheck(uint32_t productPrice);

private:
    void Awake() override;

    Handle<QRVKidsValidate> profileInst;
    std::unique_ptr<IIAPPolicyAgeStrategy> policyStrategy;

    REGISTERED(QRVKidsIAPPolicy, Component);
};

}  // namespace QRV
