#pragma once

#include "foundation/Prelude.h"
#include "regional/store/RechargeRewardInfo.h"
#include "sharks/SharkType.h"

namespace QRV {

/// The rewards for the total that a player has paid during a recharge event.
class IAPRechargeRewards_CN : public Asset {
public:
    /// Gives each row the id that its claim is saved under.
    void PrepareForPlatform();
    /// Whether a purchase at that Unix second counts.
    bool canCumulate(int64_t purchasedTime) const;

    // Local dates, as the operator takes them.
    static std::string GetStartTime() {
        PENDING();
        return {};
    }
    static std::string GetEndTime() {
        PENDING();
        return {};
    }
    /// Whether the event is running.
    static bool enableRecharge() {
        PENDING();
        return false;
    }
    /// Whether the shark is the last reward and not yet owned.
    bool isLocked(SharkType /*sharkType*/) const {
        PENDING();
        return false;
    }

    static bool needUpdate() {
        PENDING();
        return false;
    }
    /// 0 without an event, 1 after it, 2 while it runs, 3 before it.
    static int getRechargeActivityType(int64_t& /*secondsToStart*/) {
        PENDING();
        return 0;
    }

    std::vector<RechargeRewardInfo> m_iapRechargeRewardsList;

    REGISTERED(IAPRechargeRewards_CN, Asset);
};

}  // namespace QRV
