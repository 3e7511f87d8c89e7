/*
 * Converts texts to and from values such as durations, dates, URL parameters and key-value lines,
 * and tells whether the network can be reached. The conversions keep no state of their own here.
 * The network part shares a cached answer and at most one waiting job, which collects callbacks
 * until its routine sees a connection and raises them all.
 */
#include "app/utilities/MyUtils.h"

#include <algorithm>

#include "app/config/NestedDictionary.h"
#include "app/localization/KeyValueLines.h"
#include "app/localization/Localization.h"
#include "engine/core/Text.h"
#include "foundation/logging/Debug.h"
#include "foundation/slicing/TimeSlicing.h"
#include "foundation/tasks/CoroutineUtils.h"

namespace MyUtils {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kWeek = 7 * kDay;
constexpr float kReachabilityPeriod = 5;  // seconds
constexpr int kLinesPerSlice = 500;

struct UnitWords {
    const char *seconds, *minutes, *hours, *days;
};
constexpr UnitWords kLongWords{" seg", " min", " hour", " day"};
constexpr UnitWords kShortWords{" s", " m", " h", " d"};

struct WaittingForInternetAvailable {
    Event<> OnInternetAvailableCallbacks;
};

std::optional<float> mLastNetworkReachabilityCheckAt;
NetworkReachability mLastNetworkReachabilityState = NetworkReachability::NotReachable;
std::optional<WaittingForInternetAvailable> mWaitForInetJob;

// Units with a count of 0 are left out: 3605 seconds give "(1 hour, 5 seg)" with the long words,
// and "(1 hour)" with hideSeconds. Below an hour the seconds are shown even then.
std::string Readable(int64_t signedSeconds, bool hideSeconds, const UnitWords& words, std::string_view sign) {
    const int64_t total = std::abs(signedSeconds);
    std::vector<std::string> parts;
    const auto add = [&](int64_t count, const char* word) {
        if (count != 0) parts.push_back(Concat(count, word));
    };
    add(total / kDay, words.days);
    add(total % kDay / kHour, words.hours);
    add(total % kHour / kMinute, words.minutes);
    if (!hideSeconds || total < kHour) add(total % kMinute, words.seconds);
    // Nothing was added for 0, which would leave empty brackets.
    if (total == 0) parts.push_back(Concat(0, words.seconds));
    return Concat("(", sign, Text::Join(", ", parts), ")");
}

void AddLine(TextDictionary& dictionary, std::string_view line) {
    // Lines that do not parse are skipped, and a repeated key keeps its last value.
    if (auto entry = KeyValueLines::Parse(line)) dictionary[entry->key] = std::move(entry->value);
}

Routine WaitForInternet() {
    while (SystemInfo::Current().internetReachability == NetworkReachability::NotReachable) {
        co_await Seconds(kReachabilityPeriod);
    }
    // The job is taken out before its callbacks run, so a callback that has to wait again begins a
    // new job instead of adding itself to the event being raised.
    std::exchange(mWaitForInetJob, std::nullopt)->OnInternetAvailableCallbacks();
}

}  // namespace

int TimeToSeconds(std::string_view time) {
    constexpr std::pair<std::string_view, int64_t> kUnits[] = {
        {"s", 1}, {"m", kMinute}, {"h", kHour}, {"d", kDay}, {"w", kWeek}};
    for (const auto& [letter, seconds] : kUnits) {
        if (!Text::EqualsIgnoreCase(Text::Right(time, 1), letter)) continue;
        const int count = ParseInt(time.substr(0, time.size() - 1));
        // The product is 64 bits wide and is then clamped: "90m" gives 5400, while "4000w" would
        // be 2419200000 and gives INT32_MAX.
        return static_cast<int>(std::clamp<int64_t>(count * seconds, INT32_MIN, INT32_MAX));
    }
    Debug::LogError(Concat("TimeToSeconds(", time, ") must end with 's' 'm' 'h' 'd' 'w'"));
    return 0;
}

std::string secondsToReadable(int seconds, bool hideSecondsIfPossible) {
    return Readable(seconds, hideSecondsIfPossible, kLongWords, seconds < 0 ? "- " : "");
}

std::string secondsToReadableMini(int seconds, bool hideSecondsIfPossible) {
    return Readable(seconds, hideSecondsIfPossible, kShortWords, seconds < 0 ? "- " : "");
}

std::string millisToReadable(int64_t millis, bool hideSecondsIfPossible) {
    return Readable(millis / 1000, hideSecondsIfPossible, kLongWords, "");
}

DateTime ParseDateTime(std::string_view dateStr) {
    return DateTime::ParseExact(dateStr, Text::Contains(dateStr, ":") ? "yyyy-MM-dd HH:mm" : "yyyy-MM-dd");
}

// A dotless i still left after the upper-casing becomes a plain I.
std::string GetUpperCase(std::string_view text) { return Text::Replace(Text::ToUpper(text), "\u0131", "I"); }

std::string ReplaceColorTags(std::string_view strIn) { return Localization::ReplaceColorTags(strIn); }

NestedDictionary ParseURLParams(std::string_view urlParams) {
    // Drops what precedes the question mark; the mark itself goes with the trimming below. From
    // "open?id=7&flag" comes id with 7, and the piece without an equals sign is skipped.
    if (const size_t query = urlParams.find('?'); query != std::string_view::npos) urlParams.remove_prefix(query);
    NestedDictionary params;
    for (const std::string& piece : Text::Split(urlParams, '&')) {
        const std::vector<std::string> parts = Text::Split(piece, '=');
        if (parts.size() >= 2) params.Set(Text::Trim(parts[0], "? "), Text::Trim(parts[1]));
    }
    return params;
}

TextDictionary TextToDictionary(std::string_view buffer) {
    TextDictionary dictionary;
    for (const std::string_view line : KeyValueLines::Split(buffer)) AddLine(dictionary, line);
    return dictionary;
}

// The text is taken by value so that it lives in the coroutine across the awaits, while its lines
// are still being read.
Task<TextDictionary> TextToDictionaryAsync(std::string buffer) {
    const auto slicer = Tarvo::TimeSlicingAwaiter::FromStarted(Tarvo::TimeSlicingConstants::TargetMsFor5Fps);
    TextDictionary dictionary;
    int linesRead = 0;
    for (const std::string_view line : KeyValueLines::Split(buffer)) {
        AddLine(dictionary, line);
        // A text of 1200 lines gives the slicer two chances to yield, after 500 and after 1000.
        if (++linesRead % kLinesPerSlice == 0) co_await slicer->TryTimeSlice();
    }
    co_return dictionary;
}

NetworkReachability internetReachability() {
    const float now = Time::RealSinceStartup();
    if (!mLastNetworkReachabilityCheckAt || now - *mLastNetworkReachabilityCheckAt > kReachabilityPeriod) {
        mLastNetworkReachabilityCheckAt = now;
        mLastNetworkReachabilityState = SystemInfo::Current().internetReachability;
    }
    return mLastNetworkReachabilityState;
}

void WaitUntilInternetAvailable(Action<> callback) {
    if (internetReachability() != NetworkReachability::NotReachable) {
        callback();
    } else if (mWaitForInetJob) {
        mWaitForInetJob->OnInternetAvailableCallbacks += callback;
    } else {
        // The job and its first callback are in place before the routine starts. The answer above
        // may be up to 5 seconds old, while the routine asks the system itself and so may find a
        // connection at its first look.
        mWaitForInetJob = WaittingForInternetAvailable();
        mWaitForInetJob->OnInternetAvailableCallbacks += callback;
        CoroutineUtils::StartCoroutine("WaittingForInternet", WaitForInternet());
    }
}

}  // namespace MyUtils

bool MyExtensions::TryParseTimeToSeconds(const Value& dict, std::string_view key, int& value) {
    // A missing key leaves -1 in value. A present one gives true even if its unit is unknown, and
    // value is then 0.
    value = ParseTimeToSeconds(dict, key, -1);
    return dict.Contains(key);
}

int MyExtensions::ParseTimeToSeconds(const Value& dict, std::string_view key, int defaultValue) {
    const Value* time = dict.Find(key);
    return time ? MyUtils::TimeToSeconds(time->AsString()) : defaultValue;
}

std::vector<std::string> MyExtensions::ExportKeys(const Value& dict) { return dict.AsMap().Keys(); }
