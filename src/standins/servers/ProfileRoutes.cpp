#include "engine/platform/Setting.h"
#include "standins/servers/Routes.h"

namespace standins {
namespace {

using namespace engine;

/// "none" sends no header at all, an empty value an empty one.
const Setting kZone{"servers.zone", "cn"};

constexpr const char* kNoZone = "none";

Reply Profile(const Request& request) {
    if (request.Param("epoch") != "1") return {.status = 400, .body = R"({"error":"epoch"})"};
    Reply reply{.body = "{}"};
    if (kZone.Text() != kNoZone) reply.headers["Morvane-Zone"] = kZone.Text();
    return reply;
}

}  // namespace

std::vector<Route> ProfileRoutes() { return {{.path = "profile", .reply = Profile}}; }

}  // namespace standins
