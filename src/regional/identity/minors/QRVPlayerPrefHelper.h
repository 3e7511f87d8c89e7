/*
 * Overloads on the value's type store integers directly and send dates through the same integer
 * calls, converted to and from Unix seconds.
 */
#pragma once

#include "engine/platform/Preferences.h"
#include "regional/identity/minors/KidsPolicyTimeUtil.h"

/// Integers and local dates in the device's preferences. A date is kept as 32-bit Unix seconds.
namespace QRV::QRVPlayerPrefHelper {

inline int getUserDataByKey(std::string_view key, int defaultValue) {
    return engine::Preferences::GetInt(key, defaultValue);
}

inline engine::DateTime getUserDataByKey(std::string_view key, engine::DateTime defaultValue) {
    // Stands for a key without a value, so a stored -1 also gives back `defaultValue`, while 0 is
    // read as a real date.
    constexpr int kNoDate = -1;
    const int seconds = getUserDataByKey(key, kNoDate);
    return seconds == kNoDate ? defaultValue : KidsPolicyTimeUtil::UnixTimeStamp2DateTime(seconds);
}

inline void setUserDataByKey(std::string_view key, int value) { engine::Preferences::SetInt(key, value); }

inline void setUserDataByKey(std::string_view key, engine::DateTime time) {
    setUserDataByKey(key, static_cast<int>(KidsPolicyTimeUtil::DateTime2UnixTimeStamp(time)));
}

// Neither setter calls this, so one save can follow several writes.
inline void Save() { engine::Preferences::Save(); }

}  // namespace QRV::QRVPlayerPrefHelper
