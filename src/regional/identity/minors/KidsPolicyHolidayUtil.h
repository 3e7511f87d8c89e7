#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"

/// The hour in which minors may play: from 20:00 on Fridays, weekends and the holidays of "HolidayConfig".
namespace QRV::KidsPolicyHolidayUtil {

void loadHolidyConfig();
/// Whether minors may play at that moment.
bool isHoliday(engine::DateTime dateToCheck);
/// -1 when no element is that text.
int indexOfJsonArray(std::string_view key, const engine::Value& arr);

}  // namespace QRV::KidsPolicyHolidayUtil
