/*
 * Answers the game's small service calls: the time, the check for barred accounts, a fixed
 * settings file, the activity switches and a log that is accepted and dropped. Switches and barred
 * accounts come from settings that are split into words at each call. The competition's dates come
 * from the database instead, so that later replies repeat them. Two of the activity routes share
 * the path "upload" and differ by their order number.
 */
#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/platform/Setting.h"
#include "standins/servers/Database.h"
#include "standins/servers/Routes.h"

namespace standins {
namespace {

using namespace engine;

const Setting kBarredAccounts{"servers.barredAccounts", ""};
// The double-eleven first charge and the pirate pack stay off unless a setting brings them on.
const Setting kSwitchesOn{"servers.switches",
                          "generativepersonswitch hyppocampusswitch summercelebrationandroid newfirstchargeandroid "
                          "assistancegifandroid dragonfishgiftandroid mermaidpackageandroid"};

// A good reply carries -1 as its error code, not 0.
constexpr int kNoError = -1;
constexpr int kRefused = 1;
constexpr int kActivityDone = 200;
constexpr int kSwitchOrder = 4;
constexpr int kExtensionOrder = 5;
constexpr size_t kOpenIdSegment = 3;  // restrictcheck/game/user/account
constexpr int64_t kCompetitionSeconds = 7 * 24 * 3600;

// Spaces and commas both separate words, and empty pieces are dropped, so an empty setting gives
// no words.
std::vector<std::string> WordsOf(const Setting& setting) { return Text::SplitNonEmpty(setting.Text(), " ,"); }

std::string Success(ValueMap data) { return Json::Write(ValueMap{{"data", std::move(data)}, {"errcode", kNoError}}); }

std::string ServerTime(const Request&) { return Success({{"time", DateTime::UtcNow().ToUnixSeconds()}}); }

std::string RestrictCheck(const Request& request) {
    // The account is the fourth segment, at index 3, so four are asked for before it is read.
    if (!request.HasSegments(kOpenIdSegment + 1))
        return Json::Write(ValueMap{{"err", "bad path"}, {"errcode", kRefused}});
    if (std::ranges::count(WordsOf(kBarredAccounts), request.segments.at(kOpenIdSegment)) == 0) return Success({});
    return Json::Write(ValueMap{{"err", "restricted user"}, {"errcode", kRefused}});
}

std::string SettingsFile(const Request&) { return R"({"zqea":{"logstate":"0"}})"; }

/// The seasonal competition runs for a week from the first switch reply of this data folder; its dates stay the same
/// once given, also after its end.
void DateCompetition(Database& database, const Value& switches) {
    const int64_t now = DateTime::UtcNow().ToUnixSeconds();
    // Only the first call leaves its dates; later inserts are ignored and the row is read back. A
    // first reply at second 1000 fixes 1000 to 605800, and a request at 2000 still gets those two.
    database.Run("INSERT OR IGNORE INTO event_windows (event_id, start, end) VALUES (?, ?, ?)",
                 {kCompetitionEventId, now, now + kCompetitionSeconds});
    const auto rows = database.Run("SELECT start, end FROM event_windows WHERE event_id = ?", {kCompetitionEventId});
    switches.Set("halloweenstart", rows.at(0).at(0).ToInt());
    switches.Set("halloweenend", rows.at(0).at(1).ToInt());
}

/// A word is a switch that is on, or "name=number"; the words win over the competition's dates.
std::string Switches(Database& database) {
    // The Value is const, yet its map can be filled: DateCompetition and the loop below write to
    // the same one.
    const Value switches = Value::NewMap();
    DateCompetition(database, switches);
    for (const std::string& word : WordsOf(kSwitchesOn)) {
        const std::vector<std::string> parts = Text::Split(word, '=');
        // "name=3" sets 3 and a bare "name" sets 1. As this runs after DateCompetition, a word
        // such as "halloweenend=0" replaces the stored date.
        switches.Set(parts[0], parts.size() > 1 ? Value(parts[1]).ToInt() : 1);
    }
    return Json::Write(ValueMap{{"recode", kActivityDone}, {"swhichDatas", switches}});
}

std::string Extension(const Request& request) {
    // The request's key is sent back beside an empty map of data.
    return Json::Write(ValueMap{{"recode", kActivityDone},
                                {"requestKey", request.json["functionExtendKey"]},
                                {"functionExtendStringDatas", Value::NewMap()}});
}

}  // namespace

std::vector<Route> GameRoutes() {
    return {{"servertime", ServerTime}, {"restrictcheck", RestrictCheck}, {"static/setting_config.txt", SettingsFile}};
}

// Whole words are compared, so the name must stand bare in the setting, without "=number".
bool SwitchIsOn(std::string_view name) { return std::ranges::count(WordsOf(kSwitchesOn), name) > 0; }

std::vector<Route> ActivityRoutes(Database& database) {
    std::vector<Route> routes = CelebrationRoutes(database);
    // The routes hold the database by reference, so it must outlive them.
    routes.push_back({"upload", [&database](const Request&) { return Switches(database); }, kSwitchOrder});
    routes.push_back({"upload", Extension, kExtensionOrder});
    return routes;
}

std::vector<Route> LogRoutes() {
    return {{"ontovilog", [](const Request&) { return ""; }}};
}

}  // namespace standins
