#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "standins/servers/Routes.h"

namespace standins {
namespace {

using namespace engine;

constexpr int kNoError = -1;
constexpr int kDaysBefore = 7;
constexpr int kDaysAfter = 30;

/// The window's ends are texts of Unix seconds, as the server writes them.
std::string Window(const Request&) {
    const DateTime now = DateTime::UtcNow();
    const ValueMap window{{"starttime", std::to_string(now.AddDays(-kDaysBefore).ToUnixSeconds())},
                          {"endtime", std::to_string(now.AddDays(kDaysAfter).ToUnixSeconds())}};
    return Json::Write(ValueMap{{"data", window}, {"errcode", kNoError}});
}

}  // namespace

std::vector<Route> CrossPromotionRoutes() { return {{.path = "crosspromotion/zqe", .answer = &Window}}; }

}  // namespace standins
