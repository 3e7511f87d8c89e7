#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/platform/Setting.h"
#include "standins/servers/Routes.h"

namespace standins {
namespace {

using namespace engine;

const Setting kBarredAccounts{"servers.barredAccounts", ""};
const Setting kSwitchesOn{"servers.switches", "generativepersonswitch hyppocampusswitch"};

constexpr int kNoError = -1;
constexpr int kRefused = 1;
constexpr int kActivityDone = 200;
constexpr int kSwitchOrder = 4;
constexpr int kExtensionOrder = 5;
constexpr size_t kOpenIdSegment = 3;  // restrictcheck/game/user/account

std::vector<std::string> WordsOf(const Setting& setting) { return Text::SplitNonEmpty(setting.Text(), " ,"); }

std::string Success(ValueMap data) { return Json::Write(ValueMap{{"data", std::move(data)}, {"errcode", kNoError}}); }

std::string ServerTime(const Request&) { return Success({{"time", DateTime::UtcNow().ToUnixSeconds()}}); }

std::string RestrictCheck(const Request& request) {
    if (std::ranges::count(WordsOf(kBarredAccounts), request.segments.at(kOpenIdSegment)) == 0) return Success({});
    return Json::Write(ValueMap{{"err", "restricted user"}, {"errcode", kRefused}});
}

std::string SettingsFile(const Request&) { return R"({"zqea":{"logstate":"0"}})"; }

std::string RechargeEvent(const Request&) { return Success({{"event", false}}); }

/// A word is a switch that is on, or "name=number".
std::string Switches(const Request&) {
    const Value switches = Value::NewMap();
    for (const std::string& word : WordsOf(kSwitchesOn)) {
        const std::vector<std::string> parts = Text::Split(word, '=');
        switches.Set(parts[0], parts.size() > 1 ? Value(parts[1]).ToInt() : 1);
    }
    return Json::Write(ValueMap{{"recode", kActivityDone}, {"swhichDatas", switches}});
}

std::string Extension(const Request& request) {
    return Json::Write(ValueMap{{"recode", kActivityDone},
                                {"requestKey", request.json["functionExtendKey"]},
                                {"functionExtendStringDatas", Value::NewMap()}});
}

}  // namespace

std::vector<Route> GameRoutes() {
    return {{"servertime", ServerTime},
            {"restrictcheck", RestrictCheck},
            {"static/setting_config.txt", SettingsFile},
            {"getaccrechargeinfo", RechargeEvent}};
}

std::vector<Route> ActivityRoutes() {
    return {{"upload", Switches, kSwitchOrder}, {"upload", Extension, kExtensionOrder}};
}

std::vector<Route> LogRoutes() {
    return {{"ontovilog", [](const Request&) { return ""; }}};
}

}  // namespace standins
