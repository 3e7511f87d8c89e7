#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "standins/servers/Database.h"
#include "standins/servers/Routes.h"

namespace standins {
namespace {

using namespace engine;

constexpr const char* kRechargeWindow = "recharge";
constexpr int kSuccess = -1;
constexpr int64_t kDaySeconds = 24 * 3600;
constexpr int64_t kCountingSeconds = 7 * kDaySeconds;  // purchases count for a week
constexpr int64_t kClaimingSeconds = 2 * kDaySeconds;  // then the rows can still be claimed for two days
constexpr int64_t kEventSeconds = kCountingSeconds + kClaimingSeconds;

/// The first event of this data folder starts when it is first asked for; each next one, with the next id, starts as
/// the one before closes.
std::string RunningEvent(Database& database) {
    const int64_t now = DateTime::UtcNow().ToUnixSeconds();
    database.Run("INSERT OR IGNORE INTO event_windows (event_id, start, end) VALUES (?, ?, ?)",
                 {kRechargeWindow, now, now + kEventSeconds});
    const int64_t first =
        database.Run("SELECT start FROM event_windows WHERE event_id = ?", {kRechargeWindow}).at(0).at(0).ToInt64();
    const int64_t passed = std::max<int64_t>(now - first, 0) / kEventSeconds;
    const int64_t start = first + passed * kEventSeconds;
    const ValueMap data{{"event", true},
                        {"startTime", std::to_string(start)},
                        {"deadline", std::to_string(start + kCountingSeconds)},
                        {"endTime", std::to_string(start + kEventSeconds)},
                        {"id", static_cast<int>(passed + 1)}};
    return Json::Write(ValueMap{{"data", data}, {"errcode", kSuccess}});
}

}  // namespace

std::vector<Route> RechargeRoutes(Database& database) {
    return {{"getaccrechargeinfo", [&database](const Request&) { return RunningEvent(database); }}};
}

}  // namespace standins
