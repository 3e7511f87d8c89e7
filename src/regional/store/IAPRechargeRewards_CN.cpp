/*
 * Decides what state a recharge event is in, which purchases count towards it and whether a shark
 * is its grand prize. The static methods hold no state: they ask QRVManager for the times at every
 * call, so a change there shows at once. Times travel as decimal text and are turned back into
 * numbers before they are compared or formatted.
 */
#include "regional/store/IAPRechargeRewards_CN.h"

#include "app/catalog/SharkRecord.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/time/DateTimeUlti.h"
#include "regional/shell/time/ServerTimeManager.h"

namespace QRV {

REGISTER(IAPRechargeRewards_CN) {
    FIELD(m_isForever);
    FIELD(m_rechargeIsWebTime);
    FIELD(m_rechargeNotEnd);
    FIELD(m_isAvailable);
    FIELD(m_iapRechargeRewardsList);
}

namespace {

// Text that is not a number becomes 0, which getRechargeActivityType treats as a time that is not
// set.
int64_t ReadSeconds(const std::string& text) { return TryParseInt64(text).value_or(0); }

std::string LocalDate(int64_t unixSeconds) {
    return DateTimeUlti::GetDateTime(unixSeconds).ToString(IAPRechargeRewards_CN::formatorDateTimeBrisak);
}

}  // namespace

void IAPRechargeRewards_CN::PlatformConfiguration() {
    for (RechargeRewardInfo& row : m_iapRechargeRewardsList) row.SetActivePlatformID(row.m_rewardsID);
}

std::string IAPRechargeRewards_CN::startTime() { return std::to_string(QRVManager::Instance()->rechargeStartTime()); }
std::string IAPRechargeRewards_CN::endTime() { return std::to_string(QRVManager::Instance()->rechargeEndTime()); }
std::string IAPRechargeRewards_CN::closeTime() { return std::to_string(QRVManager::Instance()->rechargeCloseTime()); }

// With a start of 1000 and a close of 2000, 900 gives ComingSoon and an offset of 100, 1000 and
// 2000 both give Running, and 2001 gives Over. The start is judged first, so an event without a
// close time can still be announced, but turns to NOData once its start is reached.
ActivityType IAPRechargeRewards_CN::getRechargeActivityType(int64_t& timestampOffset) {
    // Without the server's time no state can be worked out, so enableRecharge is false until then
    // as well.
    if (!ServerTimeManager::Instance()->isReady) return ActivityType::NOData;
    const int64_t now = ServerTimeManager::Now().ToUniversalTime().ToUnixSeconds();
    const int64_t start = ReadSeconds(startTime());
    const int64_t close = ReadSeconds(closeTime());
    if (start <= 0) return ActivityType::NOData;
    if (now < start) {
        timestampOffset = start - now;
        return ActivityType::ComingSoon;
    }
    if (close <= 0) return ActivityType::NOData;
    return now <= close ? ActivityType::Running : ActivityType::Over;
}

bool IAPRechargeRewards_CN::enableRecharge() {
    int64_t secondsToStart = 0;
    return getRechargeActivityType(secondsToStart) == ActivityType::Running;
}

// The end is exclusive, unlike the close time above: with a start of 1000 and an end of 1500, a
// purchase at 1499 counts and one at 1500 does not.
bool IAPRechargeRewards_CN::canCumulate(int64_t purchasedTime) {
    return ReadSeconds(startTime()) <= purchasedTime && purchasedTime < ReadSeconds(endTime());
}

// The presence of a minimum version is the whole test; its text is not compared here.
bool IAPRechargeRewards_CN::needUpdate() { return !QRVManager::Instance()->rechargeMinVersion.empty(); }

std::string IAPRechargeRewards_CN::GetStartTime() { return LocalDate(QRVManager::Instance()->rechargeStartTime()); }
std::string IAPRechargeRewards_CN::GetEndTime() { return LocalDate(QRVManager::Instance()->rechargeEndTime()); }

// The UI format includes the hour without padding, so nine o'clock ends in "/9"; the Brisak format
// stops at the day.
std::string IAPRechargeRewards_CN::localDateTimeEndUI() {
    return localDateTimeEnd(endTime()).ToString(formatorDateTimeUI);
}
std::string IAPRechargeRewards_CN::localDateTimeCloseUI() {
    return localDateTimeEnd(closeTime()).ToString(formatorDateTimeUI);
}
std::string IAPRechargeRewards_CN::localDateTimeStartBrisak() {
    return localDateTime(startTime()).ToString(formatorDateTimeBrisak);
}
std::string IAPRechargeRewards_CN::localDateTimeEndBrisak() {
    return localDateTime(endTime()).ToString(formatorDateTimeBrisak);
}

// Unreadable text reads as 0 and so yields the Unix epoch in local time, not an error.
DateTime IAPRechargeRewards_CN::localDateTime(const std::string& timestamp) {
    return DateTime::FromUnixSeconds(ReadSeconds(timestamp)).ToLocalTime();
}

DateTime IAPRechargeRewards_CN::localDateTimeEnd(const std::string& timestamp) { return localDateTime(timestamp); }

bool IAPRechargeRewards_CN::isLocked(SharkType sharkType) const {
    return QRVTool::sharkStats(sharkType)->m_progress.playLocked && isLastRewardItem(sharkType, 1);
}

// Index 1 is the last row: with 5 rows it reads position 4, and index 5 reads position 0. The
// range check also turns away every index when the list is empty. The row's key is compared with
// the enum's name, so renaming a SharkType value would stop its rows from matching.
bool IAPRechargeRewards_CN::isLastRewardItem(SharkType sharkType, int index) const {
    const int count = static_cast<int>(m_iapRechargeRewardsList.size());
    if (index < 1 || index > count) return false;
    const RechargeRewardInfo& row = m_iapRechargeRewardsList[count - index];
    return row.m_itemType == RechargeItemType::SharkType && row.m_itemKey == EnumName(sharkType);
}

}  // namespace QRV
