#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Value.h"

namespace standins {

/// Starts the regional servers, each on a free port of 127.0.0.1, and makes their addresses the defaults of the game's
/// settings. They stop with the engine. Their state is `standins/servers.db` in the data folder.
void StartServers();

/// Starts the stand-in test farm, for development builds, on a free port of 127.0.0.1, and makes its address the
/// default of "testFarm.url". It keeps each run in `standins/farm.db` of the data folder: the test's path, the script,
/// each issue with its line, the log that the agent flushes and the outcome ("running", "passed" or "failed"). Its
/// requests are "farm/hello", "farm/issue", "farm/log" and "farm/result".
void StartTestFarm();

/// Whether the stand-in app store has installed that app on this device.
bool StoreHasInstalled(const std::string& appId);

ENUM(Failure, Refuse, Stall, ServerError, CutOff, Nonsense);

/// For tests. A request is named by its message path ("servertime", "onlog"), or by its service and order number
/// ("cloudSave/2", "activity/4").
namespace Servers {

constexpr int kAlways = std::numeric_limits<int>::max();

/// The next requests of that name fail in this way.
void Fail(const std::string& request, Failure failure, int times = kAlways);
/// The next requests of that name get this body in place of their answer.
void Answer(const std::string& request, std::string body, int times = kAlways);
/// Ends all of that.
void Recover();

/// The names of the latest requests, oldest first.
std::vector<std::string> Requests();
int CountOf(const std::string& request);
/// The methods of the latest requests of that name, oldest first: "GET", "POST".
std::vector<std::string> MethodsOf(const std::string& request);

/// What the regional analytics service was sent, oldest first: each document as it came (its text, when it is no JSON),
/// and whether its product code and signature were good.
struct KeptEvent {
    engine::Value document;
    bool accepted = false;
};
std::vector<KeptEvent> UserEvents();
/// What the attribution service was sent, oldest first: {"kind": "start" or "event", "name", "params",
/// "customerUserId", "appId", "deviceId"}.
std::vector<engine::Value> AttributionRecords();
/// What the operator's log service was handed, oldest first: {"method", "arguments"}.
std::vector<engine::Value> OperatorLog();
/// The test farm's runs, oldest first, from the running farm or else from the data folder's file: {"id", "test",
/// "script", "outcome", "issues": [{"type", "message", "details", "line", "text"}], "log": [lines]}.
std::vector<engine::Value> FarmRuns();

}  // namespace Servers

}  // namespace standins
