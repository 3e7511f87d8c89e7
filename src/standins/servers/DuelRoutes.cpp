/*
 * Runs a duel from the queue to the reward, against a bot in place of a second player. A queue
 * request stores a ticket with a pairing time; a later poll of the ticket makes the match, with
 * the bot's result already drawn. Nothing runs in the background: each read of a match works out
 * from the clock which scores count by now. A match ends when both sides have a score, and then
 * the reward can be withdrawn. Tickets, matches and points live in the database, so the handlers
 * keep no state of their own between requests.
 */
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "standins/servers/Database.h"
#include "standins/servers/DuelServer.h"
#include "standins/servers/DuelTables.h"
#include "standins/servers/Routes.h"

namespace standins {
namespace {

using namespace engine;

// Both bounds are possible waits, in milliseconds, between the queue request and the earliest
// pairing.
constexpr int64_t kLeastPairingMs = 2000;
constexpr int64_t kMostPairingMs = 5000;
constexpr int64_t kUnscoredMs = 3600'000;  // a side with no score by then scores 0
constexpr int kListedMatches = 30;
constexpr int kDuelQueueMode = 1;
// Cannot be mistaken for a winning side, which is 1 or 2.
constexpr int kDuelDraw = -1;
constexpr const char* kAlreadyWithdrawn = "reward already withdrawn:";

/// Only once the route has checked that the path has it.
const std::string& DuelSegment(const Request& request, size_t index) { return request.segments.at(index); }

// None for a missing segment as well as for one that is not a number, so callers may use it
// without checking the path's length first.
std::optional<int64_t> IdSegment(const Request& request, size_t index) {
    return index < request.segments.size() ? TryParseInt64(request.segments[index]) : std::nullopt;
}

// Accepts a number or its decimal text; anything else, a missing member included, counts as 0.
int DuelBodyInt(const Request& request, std::string_view key) {
    const Value& member = request.json.IsMap() ? request.json[key] : Value();
    if (member.IsNumber()) return member.ToInt();
    return member.IsString() ? TryParseInt(member.AsString()).value_or(0) : 0;
}

// Also turns a number into text, which lets the score route parse a score sent either way.
std::string DuelBodyText(const Request& request, std::string_view key) {
    const Value& member = request.json.IsMap() ? request.json[key] : Value();
    return member.IsNull() ? std::string() : member.ToString();
}

// SettledMatch and MatchRecord read these columns by position, from match_id at 0 to withdraw at
// 20. A new column belongs at the end, or their indices must move with it. The trailing space lets
// callers append their WHERE.
const char* kMatchColumns =
    "SELECT match_id, user_side, class, currency, paired_at, player_name, player_icon, player_shark, "
    "player_equipment, player_avatar_level, player_property_index, player_property_level, player_score, bot_name, "
    "bot_icon, bot_avatar_level, bot_shark, bot_ends_at, bot_score, bot_scores_as_player, withdraw FROM duel_matches ";

/// One match as it stands now.
struct DuelMatch {
    int64_t id = 0;
    // 1 or 2, drawn when the match is made. It decides which numbered members of the record are
    // the player's.
    int userSide = 1;
    std::string duelClass;
    int currency = 0;
    int64_t pairedAt = 0;
    Database::Row row;
    // Empty while the side is still playing, unlike a score of 0. The same holds for the bot's.
    std::optional<int> playerScore;
    std::optional<int> botScore;
    // A set of bits, one per side: side 1 is bit 1 and side 2 is bit 2, so a side's number serves
    // as its own mask.
    int withdraw = 0;

    // The two sides add up to 3: for a player on side 2, the bot has side 1.
    int BotSide() const { return 3 - userSide; }
    bool HasEnded() const { return playerScore && botScore; }
    // To be called only once HasEnded is true, as it reads both scores unchecked.
    int Winner() const {
        if (*playerScore == *botScore) return kDuelDraw;
        return *playerScore > *botScore ? userSide : BotSide();
    }
};

// Works out the scores from the row and the present time and writes nothing back. The same row can
// therefore read as waiting now and as ended a moment later. The clock is read once, so both sides
// are judged at the same instant.
DuelMatch SettledMatch(const Database::Row& row) {
    const int64_t now = DuelNowMs();
    DuelMatch match{row[0].AsInt64(),  static_cast<int>(row[1].AsInt64()),
                    row[2].ToString(), static_cast<int>(row[3].AsInt64()),
                    row[4].AsInt64(),  row};
    if (!row[12].IsNull()) {
        match.playerScore = static_cast<int>(row[12].AsInt64());
    } else if (now >= match.pairedAt + kUnscoredMs) {
        // A match paired at 1,000,000 with no score sent reads as 0 for the player from 4,600,000
        // on.
        match.playerScore = 0;
    }
    const int64_t botEnds = row[17].AsInt64();
    if (row[19].AsInt64() != 0) {
        // Copies an empty score too, so this bot finishes together with the player and the match
        // is a draw. The player's score has to be settled above first.
        match.botScore = match.playerScore;
    } else if (botEnds >= 0 && now >= botEnds) {
        // The bot's score was fixed at pairing but stays hidden until its run is over. A negative
        // end time means that the run never finishes, which leaves the hour's limit below to end
        // the match with 0.
        match.botScore = static_cast<int>(row[18].AsInt64());
    } else if (now >= match.pairedAt + kUnscoredMs) {
        match.botScore = 0;
    }
    match.withdraw = static_cast<int>(row[20].AsInt64());
    return match;
}

Value DuelProps(int64_t avatarLevel, int64_t propertyIndex, int64_t propertyLevel) {
    return ValueMap{{"avatarLevel", avatarLevel}, {"propertyIndex", propertyIndex}, {"propertyLevel", propertyLevel}};
}

/// The record that "matchinfo" and "matchlist" give: sides by number, the player's and the bot's.
Value MatchRecord(const DuelMatch& match) {
    // A stored class that the tables no longer list gives the number 0 instead of failing the
    // whole record.
    const DuelClass* duelClass = FindDuelClass(match.duelClass);
    const Database::Row& row = match.row;
    const std::string me = std::to_string(match.userSide);
    const std::string bot = std::to_string(match.BotSide());
    Value record = ValueMap{{"match_id", match.id},
                            {"class", duelClass ? duelClass->number : 0},
                            {"mode", kDuelQueueMode},
                            {"timestamp", std::to_string(match.pairedAt)},
                            {"user_index", match.userSide},
                            {"withdraw", match.withdraw},
                            {"status", match.HasEnded() ? "end" : "waiting"},
                            {"winner", match.HasEnded() ? Value(match.Winner()) : Value()}};
    // Members carry the side's number: for a player on side 2 these are "name2" and "score2", and
    // the bot fills "name1" and "score1".
    record.Set("name" + me, row[5]);
    record.Set("icon" + me, row[6]);
    record.Set("shark" + me, row[7]);
    record.Set("equipment" + me, row[8]);
    record.Set("extra_props" + me, DuelProps(row[9].AsInt64(), row[10].AsInt64(), row[11].AsInt64()));
    // An unsent score also shows as 0, so "status" is what tells a running match from a side that
    // scored nothing.
    record.Set("score" + me, match.playerScore.value_or(0));
    record.Set("currency" + me, match.currency);
    record.Set("name" + bot, row[13]);
    record.Set("icon" + bot, row[14]);
    record.Set("shark" + bot, row[16]);
    record.Set("equipment" + bot, "");
    // The table keeps no property columns for the bot, so these two values are the same in every
    // match.
    record.Set("extra_props" + bot, DuelProps(row[15].AsInt64(), 0, -1));
    record.Set("score" + bot, match.botScore.value_or(0));
    record.Set("currency" + bot, match.currency);
    return record;
}

// The user is part of the search, so a match of somebody else is answered like one that does not
// exist.
std::optional<DuelMatch> FindMatch(Database& database, int64_t matchId, const std::string& user) {
    const auto rows =
        database.Run((std::string(kMatchColumns) + "WHERE match_id = ? AND user_id = ?").c_str(), {matchId, user});
    if (rows.empty()) return std::nullopt;
    return SettledMatch(rows[0]);
}

/// "static/zqe_pvp_730.txt".
std::string DuelConfigurationFile(const Request&) { return DuelConfiguration(); }

/// "queue/user/1/class/currency" with the shark, its equipment and the carried head.
std::string QueueRoute(Database& database, const Request& request) {
    if (!request.HasSegments(5)) return DuelError(kDuelBadPath);
    const std::string& user = DuelSegment(request, 1);
    const DuelClass* duelClass = FindDuelClass(DuelSegment(request, 3));
    const std::string& currency = DuelSegment(request, 4);
    const std::string shark = DuelBodyText(request, "shark");
    // The two look-ups are compared by address: the shark's class must be the very table entry
    // that the path names.
    if (!duelClass || DuelClassOf(shark) != duelClass) return DuelError("the shark is not of that class");
    if (currency != "0" && currency != "1") return DuelError("unknown currency");
    // PairWithBot joins the ticket with the profile, so a ticket without one would never be
    // paired.
    if (database.Run("SELECT 1 FROM duel_profiles WHERE user_id = ?", {user}).empty()) return DuelError("no such user");

    const int64_t queueId = NewDuelId(database);
    // Seeded with the ticket's number, so a given ticket always draws the same wait.
    RandomGenerator chance(static_cast<uint64_t>(queueId));
    // The upper end of the range is left out, hence the 1 added to make 5000 possible.
    const int64_t pairsAt =
        DuelNowMs() + chance.Range(static_cast<int>(kLeastPairingMs), static_cast<int>(kMostPairingMs) + 1);
    // The match_id is not named and takes its default of 0, which the polls read as "not paired
    // yet".
    database.Run(
        "INSERT INTO duel_queue (queue_id, user_id, class, shark, currency, equipment, avatar_level, property_index, "
        "property_level, pairs_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {queueId, user, std::string(duelClass->name), shark, currency == "1" ? 1 : 0,
         DuelBodyText(request, "equipment"), DuelBodyInt(request, "avatarLevel"), DuelBodyInt(request, "propertyIndex"),
         DuelBodyInt(request, "propertyLevel"), pairsAt});
    return DuelData(ValueMap{{"queue_id", queueId}});
}

// Makes the match for a ticket and returns its number. It returns 0 when the ticket, its user's
// profile or its class is not found; the ticket is then unchanged, and the next poll tries again.
int64_t PairWithBot(Database& database, int64_t queueId) {
    const auto queued = database.Run(
        "SELECT q.user_id, q.class, q.shark, q.currency, q.equipment, q.avatar_level, q.property_index, "
        "q.property_level, p.name, p.icon FROM duel_queue q JOIN duel_profiles p ON p.user_id = q.user_id "
        "WHERE q.queue_id = ?",
        {queueId});
    if (queued.empty()) return 0;
    const Database::Row& q = queued[0];
    const DuelClass* duelClass = FindDuelClass(q[1].ToString());
    if (!duelClass) return 0;
    const int64_t matchId = NewDuelId(database);
    // The match starts at the poll that pairs it, not at the ticket's pairing time. A player who
    // polls late still gets the full hour, and the bot's run counts from here too.
    const int64_t now = DuelNowMs();
    const DuelBot bot =
        MakeDuelBot(*duelClass, matchId, now, TypicalDuelScore(database, q[0].ToString(), q[2].ToString()));
    // MakeDuelBot seeds its generator with the bare match number. The changed seed gives the side
    // a sequence of its own, so that it does not follow from the bot's first draw. The range
    // yields 1 or 2.
    RandomGenerator side(static_cast<uint64_t>(matchId) ^ 0x5eedULL);
    // Name and icon are copied from the profile, so a later change to it leaves this match as it
    // was. The profile keeps the icon as text; one that is no number becomes 1. The player's score
    // is left out and so starts as null.
    database.Run(
        "INSERT INTO duel_matches (match_id, user_id, user_side, class, currency, paired_at, player_name, player_icon, "
        "player_shark, player_equipment, player_avatar_level, player_property_index, player_property_level, "
        "bot_name, bot_icon, bot_avatar_level, bot_shark, bot_ends_at, bot_score, bot_scores_as_player) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {matchId,
         q[0],
         side.Range(1, 3),
         q[1],
         q[3],
         now,
         q[8],
         TryParseInt(q[9].ToString()).value_or(1),
         q[2],
         q[4],
         q[5],
         q[6],
         q[7],
         bot.name,
         bot.icon,
         bot.avatarLevel,
         bot.shark,
         bot.endsAtMs,
         bot.score,
         bot.scoresAsPlayer ? 1 : 0});
    // Written after the match exists, so a ticket never points to a missing one. From now on polls
    // return this number instead of pairing again.
    database.Run("UPDATE duel_queue SET match_id = ? WHERE queue_id = ?", {matchId, queueId});
    return matchId;
}

/// "queueinfo/ticket": 0 until the first poll after the ticket's pairing time, which pairs it with a bot.
std::string QueueInfoRoute(Database& database, const Request& request) {
    const std::optional<int64_t> queueId = IdSegment(request, 1);
    // A ticket number that cannot be read gives no rows and ends in the same answer as an unknown
    // one.
    const auto rows = queueId ? database.Run("SELECT match_id, pairs_at FROM duel_queue WHERE queue_id = ?", {*queueId})
                              : std::vector<Database::Row>();
    if (rows.empty()) return DuelError("no such queue");
    int64_t matchId = rows[0][0].AsInt64();
    // Pairing happens inside the poll itself. With a ticket due at 5000, a poll at 4999 answers 0
    // and one at 5000 makes the match.
    if (matchId == 0 && !DuelNeverPairs() && DuelNowMs() >= rows[0][1].AsInt64())
        matchId = PairWithBot(database, *queueId);
    return DuelData(ValueMap{{"match_id", matchId}});
}

/// "matchinfo/user/match".
std::string MatchInfoRoute(Database& database, const Request& request) {
    if (!request.HasSegments(3)) return DuelError(kDuelBadPath);
    const std::optional<int64_t> matchId = IdSegment(request, 2);
    const std::optional<DuelMatch> match =
        matchId ? FindMatch(database, *matchId, DuelSegment(request, 1)) : std::nullopt;
    return match ? DuelData(MatchRecord(*match)) : DuelError("no such match");
}

/// "scorev2/match/user", signed: the first score of the side stands.
std::string ScoreRoute(Database& database, const Request& request) {
    // The signature is checked before the path and the body are looked at, so an unsigned request
    // learns nothing about the match.
    if (!IsDuelSignedByGame(request)) return DuelError("bad auth");
    if (!request.HasSegments(3)) return DuelError(kDuelBadPath);
    const std::optional<int64_t> matchId = IdSegment(request, 1);
    const std::string& user = DuelSegment(request, 2);
    const std::optional<int> score = TryParseInt(DuelBodyText(request, "score"));
    // A score of 0 is accepted; a negative one, or text that is not a number, is refused.
    if (!matchId || !score || *score < 0) return DuelError("bad score");
    std::optional<DuelMatch> match = FindMatch(database, *matchId, user);
    if (!match) return DuelError("no such match");
    // A score that arrives after the hour is not stored either, as the match then already reads as
    // 0. The condition on null in the statement keeps the first score even if another request
    // stored one since the read above.
    if (!match->playerScore)
        database.Run("UPDATE duel_matches SET player_score = ? WHERE match_id = ? AND player_score IS NULL",
                     {*score, *matchId});
    // Read again because the new score may also settle the bot's, when the bot scores as the
    // player. The reply shows the standing score, which on a repeated request is the first one and
    // not the one just sent.
    match = FindMatch(database, *matchId, user);
    const Value record = MatchRecord(*match);
    return DuelDelivered("scorev2", DuelData(ValueMap{{"score1", record["score1"]}, {"score2", record["score2"]}}));
}

/// "matchlist/user": the latest 30, newest first.
std::string MatchListRoute(Database& database, const Request& request) {
    if (!request.HasSegments(2)) return DuelError(kDuelBadPath);
    // Newest first relies on later matches having higher numbers.
    const auto rows =
        database.Run((std::string(kMatchColumns) + "WHERE user_id = ? ORDER BY match_id DESC LIMIT ?").c_str(),
                     {DuelSegment(request, 1), kListedMatches});
    Value list = Value::NewList();
    for (const Database::Row& row : rows) list.Append(MatchRecord(SettledMatch(row)));
    return DuelData(list);
}

/// "withdraw/match/user": once the match has ended, marks the side's reward taken and credits a decided match's
/// points, once.
std::string WithdrawRoute(Database& database, const Request& request) {
    if (!request.HasSegments(3)) return DuelError(kDuelBadPath);
    const std::optional<int64_t> matchId = IdSegment(request, 1);
    const std::string& user = DuelSegment(request, 2);
    const std::optional<DuelMatch> match = matchId ? FindMatch(database, *matchId, user) : std::nullopt;
    if (!match) return DuelError("no such match");
    // Checked before Winner is called below, which needs both scores.
    if (!match->HasEnded()) return DuelError("the match has not ended");
    // For side 2, a stored 2 has that bit set and the reward counts as taken.
    if ((match->withdraw & match->userSide) != 0) {
        // A repeated request still gets the balance, next to the error, so a caller that missed
        // the first reply can learn its points.
        return Json::Write(ValueMap{{"data", ValueMap{{"pvppoint", DuelPointsOf(database, user)}}},
                                    {"err", kAlreadyWithdrawn + user}});
    }
    // Marked before the points are added: should adding them fail, a repeated request cannot be
    // credited twice. The "or" leaves the other side's bit as it is.
    database.Run("UPDATE duel_matches SET withdraw = withdraw | ? WHERE match_id = ?", {match->userSide, *matchId});
    const DuelClass* duelClass = FindDuelClass(match->duelClass);
    // Any decided match is credited, whichever side won, with the amount set by the class and the
    // currency. A draw adds nothing, yet its reward is marked as taken all the same.
    if (duelClass && match->Winner() != kDuelDraw)
        AddDuelPoints(database, user, match->currency == 1 ? duelClass->gemPoints : duelClass->coinPoints);
    return DuelDelivered("withdraw", DuelData(ValueMap{{"pvppoint", DuelPointsOf(database, user)}}));
}

/// "pvppoint/user".
std::string PointBalance(Database& database, const Request& request) {
    if (!request.HasSegments(2)) return DuelError(kDuelBadPath);
    return DuelData(ValueMap{{"pvppoint", DuelPointsOf(database, DuelSegment(request, 1))}});
}

}  // namespace

// The routes and the shared duel helpers both keep hold of this database, so it has to outlive
// them.
std::vector<Route> DuelRoutes(Database& database) {
    UseDuelDatabase(&database);
    // Turns a handler that needs the database into one that takes the request alone. The inner
    // function copies the handler's pointer, as it is called long after this one has returned.
    const auto on = [&database](std::string (*answer)(Database&, const Request&)) {
        return [&database, answer](const Request& request) { return answer(database, request); };
    };
    return {{"static/zqe_pvp_730.txt", DuelConfigurationFile},
            {"queue", on(QueueRoute)},
            {"queueinfo", on(QueueInfoRoute)},
            {"matchinfo", on(MatchInfoRoute)},
            {"scorev2", on(ScoreRoute)},
            {"matchlist", on(MatchListRoute)},
            {"withdraw", on(WithdrawRoute)},
            {"pvppoint", on(PointBalance)}};
}

}  // namespace standins
