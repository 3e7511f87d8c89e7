#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/resources/Resources.h"
#include "standins/servers/Database.h"
#include "standins/servers/Routes.h"

namespace standins {
namespace {

using namespace engine;

Reply Answer(Value response) { return {.body = Json::Write(ValueMap{{"response", std::move(response)}})}; }

Reply Refusal(std::string_view message) {
    return {.body = Json::Write(ValueMap{{"error", ValueMap{{"message", message}, {"name", "AuthError"}}}})};
}

bool HasSession(Database& database, const Request& request) {
    return !database
                .Run("SELECT 1 FROM game_sessions WHERE session_token = ? AND tarvo_id = ?",
                     {request.Param("sessionToken"), request.Param("tarvoID")})
                .empty();
}

Reply ServerTime(Database&, const Request&) {
    const DateTime now = DateTime::UtcNow();
    return Answer(ValueMap{{"dateTime", now.ToString("yyyy-MM-ddTHH:mm:ssZ", Culture::Invariant())},
                           {"unixTimestamp", now.ToUnixSeconds()}});
}

/// The packaged list, as the game has it.
Reply RunningEvents(Database&, const Request&) {
    const Ref<TextAsset> list = Resources::Load<TextAsset>("JsonConfig/GetRunningEvents");
    return {.body = list ? list->text : R"({"response":{"runningEvents":[]}})"};
}

/// "eventScoreData" maps each event's id to the score; each account keeps its best.
Reply Submit(Database& database, const Request& request) {
    if (!HasSession(database, request)) return Refusal("No valid session");
    const Value scores = Json::TryParse(request.Param("eventScoreData")).value_or(Value());
    if (!scores.IsMap()) return Refusal("eventScoreData is no map of scores");
    for (const auto& [eventId, score] : scores.AsMap()) {
        database.Run(
            "INSERT INTO live_event_scores (tarvo_id, event_id, score) VALUES (?, ?, ?) "
            "ON CONFLICT (tarvo_id, event_id) DO UPDATE SET score = max(score, excluded.score)",
            {request.Param("tarvoID"), eventId, score.ToInt64()});
    }
    return Answer(ValueMap{{"success", true}});
}

}  // namespace

std::vector<Route> LiveEventRoutes(Database& database) {
    const auto route = [&database](std::string path, Reply (*answer)(Database&, const Request&)) {
        return Route{.path = std::move(path),
                     .reply = [&database, answer](const Request& request) { return answer(database, request); }};
    };
    return {route("ZQX/GetServerTime", ServerTime), route("ZQX/GetRunningEvents", RunningEvents),
            route("ZQX/Submit", Submit)};
}

}  // namespace standins
