#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"
#include "regional/store/RechargeRewardInfo.h"
#include "sharks/SharkType.h"

namespace QRV {

ENUM(ActivityType, NOData, Over, Running, ComingSoon);

/// The rewards for the total that a player pays during a recharge event, and the event's rules. The window and the
/// total are `QRVManager`'s, from the servers; purchases count until the end of cumulation, and rows can be claimed
/// until the event closes. The last row is the grand prize when it is a shark.
class IAPRechargeRewards_CN : public Asset {
public:
    static constexpr const char* formatorDateTimeUI = "yyyy/M/d/H";
    static constexpr const char* formatorDateTimeBrisak = "yyyy-MM-dd";

    bool isForever() const { return m_isForever; }
    bool isWebTime() const { return m_rechargeIsWebTime; }
    bool timeNotEnd() const { return m_rechargeNotEnd; }
    bool isAvailable() const { return m_isAvailable; }
    const std::vector<RechargeRewardInfo>& iapRechargeRewardsList() const { return m_iapRechargeRewardsList; }

    /// Gives each row the id that its claim is saved under.
    void PlatformConfiguration();

    // Unix seconds, as text.
    static std::string startTime();
    static std::string endTime();
    static std::string closeTime();

    /// `secondsToStart` is written only for `ComingSoon`.
    static ActivityType getRechargeActivityType(int64_t& timestampOffset);
    /// Whether the event is running.
    static bool enableRecharge();
    /// Whether a purchase at that Unix second counts.
    static bool canCumulate(int64_t purchasedTime);
    /// Whether this build is too old for the event.
    static bool needUpdate();

    // The start and end of cumulation as local dates, as the operator's order list takes them.
    static std::string GetStartTime();
    static std::string GetEndTime();
    static std::string localDateTimeEndUI();
    static std::string localDateTimeCloseUI();
    static std::string localDateTimeStartBrisak();
    static std::string localDateTimeEndBrisak();

    /// Whether the shark is the event's grand prize and not yet playable.
    bool isLocked(SharkType sharkType) const;

    bool m_isForever = false;
    bool m_rechargeIsWebTime = false;
    bool m_rechargeNotEnd = false;
    bool m_isAvailable = true;
    std::vector<RechargeRewardInfo> m_iapRechargeRewardsList;  // in the menu's order

private:
    static DateTime localDateTime(const std::string& timestamp);
    static DateTime localDateTimeEnd(const std::string& timestamp);
    /// `index` counts from the end, from 1.
    bool isLastRewardItem(SharkType sharkType, int index) const;

    REGISTERED(IAPRechargeRewards_CN, Asset);
};

}  // namespace QRV
