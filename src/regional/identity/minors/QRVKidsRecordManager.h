#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/DateTime.h"

/// What has been spent this month and played today, in the device's preferences.
namespace QRV::QRVKidsRecordManager {

inline constexpr const char* KIDS_IAP_MONTH = "KIDS_IAP_MONTH";
inline constexpr const char* KIDS_IAP_MONTH_TIME = "KIDS_IAP_MONTH_TIME";
inline constexpr const char* KIDS_ONE_DAY_RECORD_TIME = "KIDS_ONE_DAY_RECORD_TIME";
inline constexpr const char* KIDS_ONE_DAY_RECORD = "KIDS_ONE_DAY_RECORD";

/// Whether the stored date's period is still the current one.
using TimeChecker = bool (*)(engine::DateTime stored, engine::DateTime current);

void setupKeysIfKeysNotExist();
void updateIAPRecord(uint32_t productProcie);
/// In minutes.
void updateDayTimeRecord(uint32_t addTime);
/// A total exactly at the cap passes. In a new month the record starts again.
bool checkIAPMonthOver(uint32_t productProice, uint32_t maxValue);
bool checkIAPOnceOver(uint32_t productProice, uint32_t maxValue);
void updateRecord(std::string_view keyOfTime, std::string_view keyOfRecord, engine::DateTime serverTime, uint32_t toAdd,
                  TimeChecker dontNeedClearRecordChecker);

}  // namespace QRV::QRVKidsRecordManager
