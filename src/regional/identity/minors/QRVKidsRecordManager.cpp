/*
 * Keeps two running totals, spending by month and play time by day, each stored beside the date on
 * which its period began. Checks and updates both go through TotalWith, which starts a new period
 * when the stored date is no longer current. A check can therefore reset a record, but only
 * updateRecord adds to it and calls Save.
 */
#include "regional/identity/minors/QRVKidsRecordManager.h"

#include <algorithm>
#include <climits>

#include "regional/identity/minors/QRVPlayerPrefHelper.h"

namespace QRV::QRVKidsRecordManager {
namespace {

using namespace KidsPolicyTimeUtil;
using namespace QRVPlayerPrefHelper;
using engine::DateTime;

void BeginPeriod(std::string_view keyOfTime, std::string_view keyOfRecord, DateTime now) {
    setUserDataByKey(keyOfTime, now);
    setUserDataByKey(keyOfRecord, 0);
}

/// What the record will be with `toAdd`. A period that has ended is replaced first.
int64_t TotalWith(std::string_view keyOfTime, std::string_view keyOfRecord, DateTime now, uint32_t toAdd,
                  TimeChecker isCurrent) {
    // A missing date reads as the minimum date, which belongs to no current period, so the record
    // starts at 0.
    if (!isCurrent(getUserDataByKey(keyOfTime, DateTime::MinValue()), now)) BeginPeriod(keyOfTime, keyOfRecord, now);
    // Widened before the addition, as a large stored total plus toAdd could overflow an int.
    return int64_t{getUserDataByKey(keyOfRecord, 0)} + toAdd;
}

}  // namespace

// Existing keys are left alone even if their period has ended; TotalWith replaces those when next
// used.
void setupKeysIfKeysNotExist() {
    using engine::Preferences::HasKey;
    if (!HasKey(KIDS_IAP_MONTH_TIME)) BeginPeriod(KIDS_IAP_MONTH_TIME, KIDS_IAP_MONTH, serverTime());
    if (!HasKey(KIDS_ONE_DAY_RECORD_TIME)) BeginPeriod(KIDS_ONE_DAY_RECORD_TIME, KIDS_ONE_DAY_RECORD, serverTime());
}

void updateIAPRecord(uint32_t productProcie) {
    updateRecord(KIDS_IAP_MONTH_TIME, KIDS_IAP_MONTH, serverTime(), productProcie, isSameMonth);
}

void updateDayTimeRecord(uint32_t addTime) {
    updateRecord(KIDS_ONE_DAY_RECORD_TIME, KIDS_ONE_DAY_RECORD, serverTime(), addTime, isSameDay);
}

bool checkIAPMonthOver(uint32_t productProice, uint32_t maxValue) {
    return TotalWith(KIDS_IAP_MONTH_TIME, KIDS_IAP_MONTH, serverTime(), productProice, isSameMonth) > maxValue;
}

bool checkIAPOnceOver(uint32_t productProice, uint32_t maxValue) { return maxValue < productProice; }

void updateRecord(std::string_view keyOfTime, std::string_view keyOfRecord, DateTime serverTime, uint32_t toAdd,
                  TimeChecker dontNeedClearRecordChecker) {
    const int64_t total = TotalWith(keyOfTime, keyOfRecord, serverTime, toAdd, dontNeedClearRecordChecker);
    // Stored as an int, so a larger total is held at INT_MAX instead of wrapping to a negative
    // one.
    setUserDataByKey(keyOfRecord, static_cast<int>(std::min<int64_t>(total, INT_MAX)));
    Save();
}

}  // namespace QRV::QRVKidsRecordManager
