#pragma once

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "foundation/Prelude.h"

/// Countdown texts, Unix time, and values read from text.
namespace Util {

/// Such as "1d 2h 5m 7s", without the parts that are zero but for the seconds. `hideSeconds` leaves those out from a
/// minute up to an hour, and `hideSecondsIfHours` always. No time left reads "00m 00s".
std::string TimeLeftToString(int seconds, bool hideSeconds = false, bool hideSecondsIfHours = false);
/// The two largest parts that are not zero.
std::string TimeLeftToString2Units(int seconds);
/// Rounded hours, or else minutes: `formatString` gets the number as {0} and the unit as {1}.
std::string TimespanToFriendlyString(TimeSpan span, std::string_view formatString,
                                     std::string_view lessThanAMinuteString);

int GetUnixTimestamp();
/// Ignores the date's kind.
int GetUnixTimestamp(DateTime dateTime);
/// The result is of unspecified kind.
DateTime GetDateTimeFromUnixTimestamp(int secondsSince1970);

/// Reads "RRGGBB", without "#", and ignores what follows. Throws for anything else.
Color HexToColor(std::string_view hex, uint8_t alpha = 255);
std::string ToHexString(int n);
/// The number in a store's price text, whichever separators it uses; 0 when there is none.
float ExtractPriceFromString(std::string_view dirtyPrice);

/// These give whether the limit was reached.
bool SubClamp(float& f, float subVal, float clampVal);
bool AddClamp(float& f, float addVal, float clampVal);
/// 50 percent gives 1.5. The clamped form stays in [0, 2].
inline float ScaleFromPerc(float f) { return 1 + f * 0.01f; }
inline float ScaleFromPercClamped(float f) { return Clamp(f * 0.01f, -1, 1) + 1; }

/// These leave the value alone when the map of texts lacks the key. A text that cannot be read gives 0 or false.
template <class Map>
void OverrideInt(const Map& dic, const std::string& stat, int& i) {
    if (dic.contains(stat)) i = TryParseInt(dic.at(stat), NumberStyle::Any).value_or(0);
}

template <class Map>
void OverrideFloat(const Map& dic, const std::string& stat, float& f) {
    if (dic.contains(stat)) f = TryParseFloat(dic.at(stat), NumberStyle::Any).value_or(0);
}

template <class Map>
void OverrideBool(const Map& dic, const std::string& stat, bool& b) {
    if (dic.contains(stat)) b = TryParseBool(dic.at(stat)).value_or(false);
}

}  // namespace Util
