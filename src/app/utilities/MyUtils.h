#pragma once

#include <map>

#include "app/data/TypedReads.h"
#include "engine/core/DateTime.h"
#include "engine/platform/SystemInfo.h"
#include "foundation/Prelude.h"

class NestedDictionary;

/// Small helpers for texts, durations and the state of the network.
namespace MyUtils {

using TextDictionary = std::map<std::string, std::string, std::less<>>;

/// Reads "30s", "15m", "2h", "7d" or "1w". Another ending is logged and gives 0; a count that is no number throws.
int TimeToSeconds(std::string_view time);
/// "(1 hour, 2 min, 5 seg)", for the developer screens.
std::string secondsToReadable(int seconds, bool hideSecondsIfPossible = false);
/// "(1 h, 2 m, 5 s)".
std::string secondsToReadableMini(int seconds, bool hideSecondsIfPossible = false);
std::string millisToReadable(int64_t millis, bool hideSecondsIfPossible = false);
/// Reads "2024-05-01" or "2024-05-01 13:30"; anything else throws FormatError.
DateTime ParseDateTime(std::string_view dateStr);

std::string GetUpperCase(std::string_view text);
std::string ReplaceColorTags(std::string_view strIn);
/// The values stay texts and are not URL-decoded.
NestedDictionary ParseURLParams(std::string_view urlParams);
/// Reads key=value lines, as in the language file.
TextDictionary TextToDictionary(std::string_view buffer);
Task<TextDictionary> TextToDictionaryAsync(std::string buffer);

/// Asks the system at most once every five seconds.
NetworkReachability internetReachability();
/// Calls back at once when the internet is there, and otherwise when it returns.
void WaitUntilInternetAvailable(Action<> callback);

}  // namespace MyUtils

/// Helpers on maps with text keys.
namespace MyExtensions {

/// Sets `value` to -1 when the key is absent.
bool TryParseTimeToSeconds(const Value& dict, std::string_view key, int& value);
int ParseTimeToSeconds(const Value& dict, std::string_view key, int defaultValue);
std::vector<std::string> ExportKeys(const Value& dict);

}  // namespace MyExtensions
