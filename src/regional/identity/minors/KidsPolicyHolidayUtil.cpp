/*
 * Decides whether a moment lies in the hour of play, from the weekday, a loaded list of holidays
 * and the hour. Call loadHolidyConfig before the check, as the listed holidays come from the
 * configuration it stores.
 */
#include "regional/identity/minors/KidsPolicyHolidayUtil.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/resources/Resources.h"

namespace QRV::KidsPolicyHolidayUtil {
namespace {

using namespace engine;

constexpr int kPlayHour = 20;

Value holidayConfig;  // {"2025": {"holiday": ["0101", ...]}, ...}

bool IsPlayDay(DateTime date) {
    const DayOfWeek day = date.DayOfWeek();
    if (day == DayOfWeek::Friday || day == DayOfWeek::Saturday || day == DayOfWeek::Sunday) return true;
    // The key is month and day with two digits each: 1 October 2025 looks for "1001" in the list
    // under "2025".
    return indexOfJsonArray(Format("{0:D2}{1:D2}", date.Month(), date.Day()),
                            holidayConfig[ToText(date.Year())]["holiday"]) >= 0;
}

}  // namespace

void loadHolidyConfig() {
    const Ref<TextAsset> asset = Resources::Load<TextAsset>("HolidayConfig");
    holidayConfig = asset ? Json::Parse(asset->text) : Value();
}

// True from 20:00 to 20:59 on a day of play, and false for the rest of that day.
bool isHoliday(DateTime dateToCheck) { return IsPlayDay(dateToCheck) && dateToCheck.Hour() == kPlayHour; }

int indexOfJsonArray(std::string_view key, const Value& arr) {
    for (int index = 0; arr.IsList() && index < arr.Count(); ++index) {
        if (arr[index] == Value(key)) return index;
    }
    return -1;
}

}  // namespace QRV::KidsPolicyHolidayUtil
