#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace QRV {

/// The rewards for the total that a player has paid during a recharge event.
class IAPRechargeRewards_CN : public Asset {
public:
    /// Whether the shark is the last reward and not yet owned.
    bool isLocked(SharkType /*sharkType*/) const {
        PENDING();
        return false;
    }
};

}  // namespace QRV
