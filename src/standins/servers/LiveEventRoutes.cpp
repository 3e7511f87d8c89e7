/*
 * Serves timed events: the clock, the packaged event list, score submission, a ranked board and
 * the prizes of ended events. Submit writes a player's best and first score to the database; Board
 * reads them back and mixes the player with generated rivals. The leaderboard and the prize claim
 * both rank through Board, so with a stored score the place that is shown is the place that is
 * paid. What changes lives in the database, while the event list is read once, when the server
 * object is built.
 */
#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "standins/servers/Database.h"
#include "standins/servers/Routes.h"

namespace standins {
namespace {

using namespace engine;

// Takes the place of the packaged list when that does not load, both for parsing and as the reply
// to the game.
constexpr const char* kEmptyList = R"({"response":{"runningEvents":[]}})";
constexpr const char* kFastestKill = "ENEMY_TIME_MIN";  // the one kind in which the lowest score is the best
constexpr int kFewestRivals = 190;
// A board therefore has 190 to 210 rivals, besides the player.
constexpr int kMostRivals = 211;       // excluded
constexpr double kWeakestRival = 0.1;  // times the player's first score
constexpr double kStrongestRival = 3;
constexpr int64_t kScoreWithoutPlayer = 100;  // what rivals are measured by before the player has posted
constexpr int kRivalNumbers = 10000;

const char* const kRivalAdjectives[] = {"快乐的", "勇敢的", "饥饿的", "闪亮的", "深海", "飞快的", "小", "大"};
const char* const kRivalAnimals[] = {"鲨鱼", "海豚", "章鱼", "海龟", "鲸鱼", "金枪鱼", "鳐鱼", "螃蟹"};

/// One running event of the packaged list: what the server needs to rank and pay it.
struct RunningEvent {
    std::string id;
    bool lowestWins = false;
    int64_t end = 0;           // Unix seconds
    // Sorted by rising "m_percentile", which ClaimEventRewards relies on when it stops at the
    // first match.
    std::vector<Value> tiers;  // best band first
};

struct Ranked {
    std::string tarvoId;
    std::string name;
    int64_t score = 0;
};

struct Standing {
    // Counted from 1, while "count" takes in the player too.
    int64_t position = 0;
    int64_t count = 0;
    // A small value is a good place: first of 200 gives 0.005 and last gives 1. The count must not
    // be zero, which holds because a Standing is made only for an entry found on a board.
    double Percentile() const { return static_cast<double>(position) / static_cast<double>(count); }
};

/// The kinds, tiers and ends of the packaged list; what cannot be read is left out.
std::vector<RunningEvent> PackagedEvents() {
    const Ref<TextAsset> list = Resources::Load<TextAsset>("JsonConfig/GetRunningEvents");
    const Value envelope = Json::TryParse(list ? list->text : kEmptyList).value_or(Value());
    std::vector<RunningEvent> events;
    const Value& running = envelope["response"]["runningEvents"];
    for (const Value& record : running.IsList() ? running.AsList() : ValueList{}) {
        // Without an id or an end an event can be neither found nor closed. It is skipped here
        // only; RunningEvents still sends it, since that reply is the raw text.
        if (!record["eventID"].IsString() || !record["end"].IsInteger()) continue;
        RunningEvent event{.id = record["eventID"].AsString(), .end = record["end"].ToInt64()};
        // "rawData" is JSON inside a JSON string and needs a parse of its own. If it is absent or
        // broken, the event stays one in which the highest score wins.
        const Value rawData =
            record["rawData"].IsString() ? Json::TryParse(record["rawData"].AsString()).value_or(Value()) : Value();
        event.lowestWins = rawData["type"].IsString() && rawData["type"].AsString() == kFastestKill;
        const Value& tiers = record["prizeTiers"];
        for (const Value& tier : tiers.IsList() ? tiers.AsList() : ValueList{}) {
            // A tier may be a string holding JSON or a plain value; both end up as the same kind
            // of entry.
            const Value parsed = tier.IsString() ? Json::TryParse(tier.AsString()).value_or(Value()) : tier;
            if (parsed["m_percentile"].IsNumber()) event.tiers.push_back(parsed);
        }
        // Tiers of 0.5, 0.01 and 0.1 become 0.01, 0.1 and 0.5, so a search from the front meets
        // the narrowest band first. Equal bounds keep their packaged order.
        std::ranges::stable_sort(event.tiers, {}, [](const Value& tier) { return tier["m_percentile"].ToDouble(); });
        events.push_back(std::move(event));
    }
    return events;
}

class LiveEventServer {
public:
    explicit LiveEventServer(Database& database) : m_database(database), m_events(PackagedEvents()) {}

    Reply ServerTime(const Request&) const {
        const DateTime now = DateTime::UtcNow();
        return Answer(ValueMap{{"dateTime", now.ToString("yyyy-MM-ddTHH:mm:ssZ", Culture::Invariant())},
                               {"unixTimestamp", now.ToUnixSeconds()}});
    }

    Reply RunningEvents(const Request&) const { return {.body = m_packagedList}; }

    /// The competition's end is the one the switch reply gave; every other event's is in the packaged list.
    int64_t EndOf(const RunningEvent& event) const {
        if (event.id != kCompetitionEventId) return event.end;
        const auto rows = m_database.Run("SELECT end FROM event_windows WHERE event_id = ?", {event.id});
        // With no window stored the end is 0, which is long past, so Submit skips scores for the
        // competition until there is a row.
        return rows.empty() ? 0 : rows[0][0].ToInt64();
    }

    /// "eventScoreData" maps each event's id to the score; each account keeps its best sent before the event's end.
    Reply Submit(const Request& request) const {
        if (!HasSession(request)) return Refusal("No valid session");
        const Value scores = Json::TryParse(request.Param("eventScoreData")).value_or(Value());
        if (!scores.IsMap()) return Refusal("eventScoreData is no map of scores");
        const std::string tarvoId = request.Param("tarvoID");
        const int64_t now = DateTime::UtcNow().ToUnixSeconds();
        for (const auto& [eventId, score] : scores.AsMap()) {
            // An id that is not in the packaged list gives null. Its score is still stored, with
            // no deadline and the highest one kept.
            const RunningEvent* event = Find(eventId);
            if (event && now > EndOf(*event)) continue;  // too late to count
            // A score below 1 is none: it earns no place, and no time at all would beat every one.
            if (score.ToInt64() < 1) continue;
            // The update keeps the better of the stored and the sent score. With 80 stored and 95
            // sent, max keeps 95 and min, for a fastest kill, keeps 80.
            m_database.Run(event && event->lowestWins
                               ? "INSERT INTO live_event_scores (tarvo_id, event_id, score) VALUES (?, ?, ?) "
                                 "ON CONFLICT (tarvo_id, event_id) DO UPDATE SET score = min(score, excluded.score)"
                               : "INSERT INTO live_event_scores (tarvo_id, event_id, score) VALUES (?, ?, ?) "
                                 "ON CONFLICT (tarvo_id, event_id) DO UPDATE SET score = max(score, excluded.score)",
                           {tarvoId, eventId, score.ToInt64()});
            // On a conflict only the name changes. The first score must stay as it was, because
            // Board scales the rivals by it: if it followed the player's best, they would grow
            // along with each improvement.
            m_database.Run(
                "INSERT INTO live_event_players (tarvo_id, event_id, first_score, name) VALUES (?, ?, ?, ?) "
                "ON CONFLICT (tarvo_id, event_id) DO UPDATE SET name = excluded.name",
                {tarvoId, eventId, score.ToInt64(), request.Param("name")});
        }
        // Skipped scores are not reported: the reply is the same if some or all of them were too
        // late or below 1.
        return Answer(ValueMap{{"success", true}});
    }

    /// The player among the event's rivals, best first.
    Reply GetLeaderboard(const Request& request) const {
        if (!HasSession(request)) return Refusal("No valid session");
        const std::string eventId = request.Param("eventID");
        const std::vector<Ranked> board = Board(eventId, request.Param("tarvoID"), request.Param("score"));
        ValueList entries;
        for (size_t index = 0; index < board.size(); ++index) {
            const Standing standing{static_cast<int64_t>(index) + 1, std::ssize(board)};
            entries.push_back(ValueMap{{"tarvoID", board[index].tarvoId},
                                       {"name", board[index].name},
                                       {"score", board[index].score},
                                       {"position", standing.position},
                                       {"percentile", standing.Percentile()}});
        }
        return Answer(ValueMap{{"leaderboard", std::move(entries)}});
    }

    /// For each ended event that the player has a score in, the first tier whose band holds the player's place. It is
    /// the same every time: the game keeps what it has claimed.
    Reply ClaimEventRewards(const Request& request) const {
        if (!HasSession(request)) return Refusal("No valid session");
        const std::string tarvoId = request.Param("tarvoID");
        const int64_t now = DateTime::UtcNow().ToUnixSeconds();
        ValueMap rewards;
        for (const RunningEvent& event : m_events) {
            // The end is compared first, so scores are looked up only for events that are over.
            if (EndOf(event) > now || !BestScore(tarvoId, event.id)) continue;
            // No asked score is passed, so only a stored score can win a prize.
            const std::vector<Ranked> board = Board(event.id, tarvoId, "");
            const auto player = std::ranges::find(board, tarvoId, &Ranked::tarvoId);
            if (player == board.end()) continue;  // a score kept from before scores below 1 were turned away
            const Standing standing{player - board.begin() + 1, std::ssize(board)};
            for (size_t tier = 0; tier < event.tiers.size(); ++tier) {
                // Passes over bands too narrow for the place. Place 11 of 200 is 0.055, so with
                // bounds of 0.01, 0.05 and 0.1 it takes the third, index 2. A place beyond the
                // last bound leaves the event out of the rewards.
                if (standing.Percentile() > event.tiers[tier]["m_percentile"].ToDouble()) continue;
                rewards[event.id] = ValueMap{{"DailyEventRewardData", event.tiers[tier]},
                                             {"score", player->score},
                                             {"position", standing.position},
                                             {"totalEntries", standing.count},
                                             {"rewardTierIndex", static_cast<int>(tier)}};
                break;
            }
        }
        return Answer(ValueMap{{"rewardData", std::move(rewards)}});
    }

private:
    static Reply Answer(Value response) { return {.body = Json::Write(ValueMap{{"response", std::move(response)}})}; }

    // No status is set here, so a refusal is told from an answer by its "error" key in place of
    // "response".
    static Reply Refusal(std::string_view message) {
        return {.body = Json::Write(ValueMap{{"error", ValueMap{{"message", message}, {"name", "AuthError"}}}})};
    }

    // Token and account must match in the same row; a token stored for a different account finds
    // nothing.
    bool HasSession(const Request& request) const {
        return !m_database
                    .Run("SELECT 1 FROM game_sessions WHERE session_token = ? AND tarvo_id = ?",
                         {request.Param("sessionToken"), request.Param("tarvoID")})
                    .empty();
    }

    // The pointer leads into m_events, which must not change once the server is built, or it could
    // dangle.
    const RunningEvent* Find(const std::string& eventId) const {
        const auto found = std::ranges::find(m_events, eventId, &RunningEvent::id);
        return found == m_events.end() ? nullptr : &*found;
    }

    // An empty result means that no row exists, which is different from a stored score of 0.
    std::optional<int64_t> BestScore(const std::string& tarvoId, const std::string& eventId) const {
        const auto rows = m_database.Run("SELECT score FROM live_event_scores WHERE tarvo_id = ? AND event_id = ?",
                                         {tarvoId, eventId});
        if (rows.empty()) return std::nullopt;
        return rows[0][0].ToInt64();
    }

    /// The rivals stay the same for an event, measured by the player's first score; the player is on the board with
    /// the best score kept, or else with the one the game asks about.
    std::vector<Ranked> Board(const std::string& eventId, const std::string& tarvoId,
                              const std::string& askedScore) const {
        const auto rows = m_database.Run(
            "SELECT first_score, name FROM live_event_players WHERE tarvo_id = ? AND event_id = ?", {tarvoId, eventId});
        std::optional<int64_t> playerScore = BestScore(tarvoId, eventId);
        // The asked score counts only when none is stored. Empty and "-1" mean no score, and text
        // that is no number becomes 0, which the next check drops.
        if (!playerScore && !askedScore.empty() && askedScore != "-1")
            playerScore = TryParseInt64(askedScore).value_or(0);
        if (playerScore && *playerScore < 1) playerScore.reset();
        // The first score goes before the best one, so the rivals hold still while the player
        // climbs. With a first score of 200 they lie between about 20 and 600, even once the best
        // is 500.
        const int64_t measure = !rows.empty() ? rows[0][0].ToInt64() : playerScore.value_or(kScoreWithoutPlayer);

        std::vector<Ranked> board = Rivals(eventId, measure);
        if (playerScore) board.push_back({tarvoId, rows.empty() ? std::string() : rows[0][1].AsString(), *playerScore});
        const RunningEvent* event = Find(eventId);
        const bool lowestWins = event && event->lowestWins;
        // The player was added last and the sort is stable, so on a tie the player stands behind
        // the rivals with the same score.
        std::ranges::stable_sort(board, [lowestWins](const Ranked& a, const Ranked& b) {
            return lowestWins ? a.score < b.score : a.score > b.score;
        });
        return board;
    }

    static std::vector<Ranked> Rivals(const std::string& eventId, int64_t measure) {
        // Seeding with the event id repeats the same draws on each call, so the rivals need no
        // storage. Adding, dropping or moving a draw below changes the rivals that follow it.
        RandomGenerator chance(std::hash<std::string>{}(eventId));
        std::vector<Ranked> rivals(chance.Range(kFewestRivals, kMostRivals));
        for (size_t index = 0; index < rivals.size(); ++index) {
            // A draw of 0.5 gives 0.1 + 0.5 * 2.9 = 1.55, so a measure of 100 makes a rival with
            // 155.
            const double share = kWeakestRival + chance.NextDouble() * (kStrongestRival - kWeakestRival);
            // The floor of 1 matters for small measures: 1 * 0.1 rounds to 0, which counts as no
            // score and would win a fastest kill.
            rivals[index] = {Concat("R", chance(), index),
                             Concat(kRivalAdjectives[chance() % std::size(kRivalAdjectives)],
                                    kRivalAnimals[chance() % std::size(kRivalAnimals)], chance() % kRivalNumbers),
                             std::max<int64_t>(1, std::llround(static_cast<double>(measure) * share))};
        }
        return rivals;
    }

    // Held by reference, so the database must outlive the routes, whose handlers keep this server
    // alive.
    Database& m_database;
    std::vector<RunningEvent> m_events;
    // The text is kept unparsed, so the game gets the list with the fields that PackagedEvents
    // ignores or rejects.
    std::string m_packagedList = [] {
        const Ref<TextAsset> list = Resources::Load<TextAsset>("JsonConfig/GetRunningEvents");
        return list ? list->text : std::string(kEmptyList);
    }();
};

}  // namespace

std::vector<Route> LiveEventRoutes(Database& database) {
    // Each handler holds a copy of this pointer, so the server lives on after this function
    // returns and all five routes share it.
    const auto server = std::make_shared<LiveEventServer>(database);
    const auto route = [server](std::string path, Reply (LiveEventServer::*answer)(const Request&) const) {
        return Route{.path = std::move(path),
                     .reply = [server, answer](const Request& request) { return (*server.*answer)(request); }};
    };
    return {route("ZQX/GetServerTime", &LiveEventServer::ServerTime),
            route("ZQX/GetRunningEvents", &LiveEventServer::RunningEvents),
            route("ZQX/Submit", &LiveEventServer::Submit),
            route("ZQX/GetLeaderboard", &LiveEventServer::GetLeaderboard),
            route("ZQX/ClaimEventRewards", &LiveEventServer::ClaimEventRewards)};
}

}  // namespace standins
