/*
 * Finds the player's country from a response header and caches it in memory and in the
 * preferences. FindCountry answers at once from the cache, or queues the callback and starts a
 * coroutine that waits for a connection, sends a GET and ends in OnResponse, which answers the
 * whole queue. mLocatorIsRunning allows one lookup at a time, so every path of the coroutine has
 * to reach OnResponse, or later calls would queue without an answer.
 */
#include "services/platform/CountryLocator.h"

#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Setting.h"
#include "foundation/logging/ZQ.h"
#include "foundation/tasks/CoroutineUtils.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "services/server/HTTPRequest.h"

namespace {

const Setting kProfileUrl{"publisher.profileUrl", "http://127.0.0.1/profile/?epoch=1"};

constexpr const char* kCountryKey = "CountryLocator.country";
constexpr const char* kZoneHeader = "Morvane-Zone";
constexpr int kNetworkWaits = 4;     // of a second each
constexpr int kRequestTimeout = 15;  // seconds
constexpr int kStatusOk = 200;

// HTTP header names ignore case, so both sides are lowered before comparing. A missing header
// gives nullopt, which the caller tells apart from a header with an empty value.
std::optional<std::string> ZoneOf(const HTTPResponse& response) {
    for (const auto& [name, value] : response.ResponseHeaders()) {
        if (Text::ToLower(name) == Text::ToLower(kZoneHeader)) return value;
    }
    return std::nullopt;
}

}  // namespace

CountryLocator::CountryLocator() : CountryRequestURL(kProfileUrl.Text()) { LoadData(); }

void CountryLocator::FindCountry(bool discardCachedCountry, Found callback) {
    // Discarding the cache only skips this quick answer. mCountry itself stays until a lookup
    // succeeds.
    if (!discardCachedCountry && !mCountry.empty()) {
        if (callback) callback(true, mCountry);
        return;
    }
    // Queued before the running check, so a caller who arrives during a lookup shares its result.
    if (callback) mCallback.push_back(std::move(callback));
    if (mLocatorIsRunning) return;
    mLocatorIsRunning = true;
    CoroutineUtils::StartCoroutine("CountryLocator", CountryRequest());
}

void CountryLocator::LoadData() { mCountry = Preferences::GetString(kCountryKey); }

void CountryLocator::SaveData() {
    Preferences::SetString(kCountryKey, mCountry);
    Preferences::Save();
}

Routine CountryLocator::CountryRequest() {
    // Reachability is tested again before each wait. A connection that comes back during the
    // second wait ends the loop after two seconds; with none, the lookup fails after four.
    for (int waits = 0; !Tarvo::TarvoUtilities::InternetReachable() && waits < kNetworkWaits; ++waits) {
        co_await Seconds(1);
    }
    if (!Tarvo::TarvoUtilities::InternetReachable()) co_return OnResponse(false);

    HTTPRequest::GET(CountryRequestURL, {}, kRequestTimeout,
                     {Keep(this), [this](Ref<HTTPResponse> response) {
                          const bool answered =
                              response && !response->IsNetworkError() && response->GetResponseCode() == kStatusOk;
                          const std::optional<std::string> zone = answered ? ZoneOf(*response) : std::nullopt;
                          if (answered && !zone) {
                              ZQ::CountryLocator.Error(
                                  "MORVane-server response to know user country doesn't contains response-header: "
                                  "'Morvane-Zone'");
                          } else if (zone && zone->empty()) {
                              ZQ::CountryLocator.Error(
                                  "MORVane-server response to know user country contains an 'empty' value in "
                                  "response-header: 'Morvane-Zone'");
                          }
                          const bool found = zone && !zone->empty();
                          if (found) {
                              // Upper case goes into both caches, so a header value of "fr" is
                              // kept as "FR".
                              mCountry = Text::ToUpper(*zone);
                              SaveData();
                          }
                          OnResponse(found);
                      }});
}

/// The waiting list is taken before anyone is answered, so that a lookup asked for by an answer runs anew and one
/// answer that throws cannot keep later lookups from starting.
void CountryLocator::OnResponse(bool success) {
    const std::vector<Found> waiting = std::exchange(mCallback, {});
    mLocatorIsRunning = false;
    // On failure the callbacks still receive mCountry, which may be empty or hold an earlier
    // country, so the flag alone tells whether the lookup worked.
    for (const Found& callback : waiting) callback(success, mCountry);
}
