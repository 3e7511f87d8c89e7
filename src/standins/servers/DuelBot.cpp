#include <strings.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "regional/duel/QRVPVPManager.h"
#include "save/PersistenceData.h"
#include "save/PersistenceManager.h"
#include "save/PersistenceUtils.h"
#include "save/SaveJson.h"
#include "sharks/SharkType.h"
#include "standins/servers/Database.h"
#include "standins/servers/DuelServer.h"
#include "standins/servers/DuelTables.h"

namespace standins {
namespace {

using namespace engine;

constexpr int kHeads = 14;
constexpr int kTopAvatarLevel = 3;
constexpr int64_t kShortestRunMs = 60'000;
constexpr int64_t kLongestRunMs = 180'000;
constexpr float kLeastScoreShare = 0.5f;
constexpr float kMostScoreShare = 1.5f;
constexpr int kRememberedScores = 5;  // the latest runs that tell how a player scores

const char* const kBotNames[] = {"浪里小白", "珊瑚猎手", "深海阿鳍",   "潮汐旅人",  "海盐汽水", "咕噜咕噜",
                                 "鲸落星河", "泡泡队长", "蓝洞来客",   "礁石大王",  "月光鱼鳍", "暗流行者",
                                 "飞鱼快递", "海草舞者", "贝壳收藏家", "午夜潜水员"};

/// What a new player scores in a duel's 180 seconds with each shark as bought: the median of the five runs of
/// `gulpy-tool bench "feel duel scores"`, whose newcomer steers at the food in the picture through the arrow keys with
/// a hand's error and a quarter second's reaction, one seed a run, a death ending the run early. Every shark is here,
/// as a duel's class may list any of them; the box shark, which this edition never lets a player choose, and so no
/// newcomer can play, scores as the first shark.
struct NewcomersScore {
    const char* shark;
    int score;
};
const NewcomersScore kNewcomersScores[] = {
    {"reef", 3530},
    {"mako", 3500},
    {"hammerhead", 9275},
    {"tiger", 4910},
    {"greatWhite", 14785},
    {"megalodon", 51040},
    {"horror", 32930},
    {"ice", 20950},
    {"robo", 42550},
    {"alien", 56985},
    {"mosasaur", 31090},
    {"xeno", 68425},
    {"pyro", 92450},
    {"box", 3530},
    {"narwhal", 75295},
    {"moby", 73730},
    {"ghost", 92300},
    {"dino", 221900},
    {"vodorivovu", 57165},
    {"wereshark", 25805},
    {"devada", 99770},
    {"sharkjira", 76025},
    {"abysshark", 95685},
    {"kraken", 69320},
    {"luminite", 5149970},
    {"hammerheadEvolved", 5935},
    {"mosasaurEvolved", 52530},
    {"sharkjiraEvolved", 175680},
    {"tigerEvolved", 31650},
    {"xenoEvolved", 41775},
    {"abyssharkEvolved", 170809},
    {"vevarara", 59705},
    {"viking", 71610},
    {"cookieCutter", 167345},
    {"vevararaEvolved", 104420},
    {"dinoEvolved", 403830},
    {"hyppocampus", 92405},
};

int Median(std::vector<int> scores) {
    std::ranges::sort(scores);
    const size_t middle = scores.size() / 2;
    return scores.size() % 2 == 1 ? scores[middle] : (scores[middle - 1] + scores[middle]) / 2;
}

/// One score that the user sent, with the shark that made it.
struct SentScore {
    int score;
    std::string shark;
};

/// The scores of the user's latest matches, with that shark or with any, newest first.
std::vector<SentScore> LatestScores(Database& database, const std::string& user,
                                    const std::optional<std::string>& shark) {
    const auto rows =
        shark ? database.Run(
                    "SELECT player_score, player_shark FROM duel_matches WHERE user_id = ? AND player_shark = ? "
                    "COLLATE NOCASE AND player_score IS NOT NULL ORDER BY match_id DESC LIMIT ?",
                    {user, *shark, kRememberedScores})
              : database.Run(
                    "SELECT player_score, player_shark FROM duel_matches WHERE user_id = ? AND player_score IS "
                    "NOT NULL ORDER BY match_id DESC LIMIT ?",
                    {user, kRememberedScores});
    std::vector<SentScore> scores;
    for (const Database::Row& row : rows) scores.push_back({static_cast<int>(row[0].AsInt64()), row[1].ToString()});
    return scores;
}

/// A number of the save, which writes those of 64 bits as decimal text; 0 where it has none.
double SavedNumber(const Value& map, std::string_view key) {
    const Value& number = map[key];
    if (number.IsString()) return static_cast<double>(TryParseInt64(number.AsString()).value_or(0));
    return number.IsNumber() ? number.ToDouble() : 0;
}

std::optional<int> SavedRunsScore(Database& database, const std::string& user, const std::string& shark) {
    const auto rows =
        database.Run("SELECT score FROM duel_saved_runs WHERE user_id = ? AND shark = ? COLLATE NOCASE", {user, shark});
    if (rows.empty()) return std::nullopt;
    return static_cast<int>(rows[0][0].AsInt64());
}

/// The document of a whole save file keyed for `userID`, read at once on this thread, logging nothing: none for a
/// file that is damaged, of another layout or keyed for another user.
std::optional<Value> ReadSaveDocument(const std::string& userID, BytesView file) {
    using namespace PersistenceUtils;
    try {
        BytesView stream = file;
        Header header;
        if (DeserializeVersion(stream) != PersistenceData::FormatVersion || !DeserializeHeader(stream, header) ||
            header.payloadLength < 0 || std::ssize(stream) < header.payloadLength) {
            return std::nullopt;
        }
        const BytesView payload = stream.substr(0, header.payloadLength);
        if (CalculateMD5Hash(payload) != header.digest) return std::nullopt;
        Value document = SaveJson::Read(DecryptAndDecompress(userID, payload));
        if (document.IsMap()) return document;
    } catch (const Error&) {  // a damaged header, a key of another user, a packing that does not unpack
    }
    return std::nullopt;
}

struct BotOrders {
    DuelServer::BotRun run = DuelServer::BotRun::Usual;
    int score = 0;
};

std::mutex ordersMutex;
BotOrders orders;

}  // namespace

void DuelServer::SetBotRun(BotRun run, int score) {
    const std::lock_guard lock(ordersMutex);
    orders = {run, score};
}

std::optional<int> NewcomersDuelScore(const std::string& shark) {
    for (const NewcomersScore& typical : kNewcomersScores) {
        if (strcasecmp(shark.c_str(), typical.shark) == 0) return typical.score;
    }
    return std::nullopt;
}

int TypicalDuelScore(Database& database, const std::string& user, const std::string& shark) {
    const int newcomers = NewcomersDuelScore(shark).value_or(kNewcomersScores[0].score);
    std::vector<int> scores;
    for (const SentScore& sent : LatestScores(database, user, shark)) scores.push_back(sent.score);
    // With other sharks, a player scores as much more or less than a new player with this one.
    if (scores.empty()) {
        for (const SentScore& sent : LatestScores(database, user, std::nullopt)) {
            const double theirs = NewcomersDuelScore(sent.shark).value_or(newcomers);
            scores.push_back(static_cast<int>(std::lround(sent.score * (newcomers / theirs))));
        }
    }
    if (!scores.empty()) return Median(scores);
    return SavedRunsScore(database, user, shark).value_or(newcomers);
}

void NoteSavedRuns(Database& database, BytesView save) {
    // The game keys every save that it uploads for its local user.
    const std::optional<Value> document = ReadSaveDocument(PersistenceManager::LOCAL_USER_ID, save);
    if (!document) return;
    const Value& user = (*document)[QRV::QRVPVPManager::pvpLocalSavedIDStr];
    if (!user.IsString() || user.AsString().empty()) return;
    const Value& figures = (*document)["TarvoAnalytics"];
    const double runs = SavedNumber(figures, "GameLoopCount");
    const double runSeconds = std::min(SavedNumber(figures, "TimeTotal") / std::max(runs, 1.0), kLongestRunMs / 1000.0);

    database.Run("DELETE FROM duel_saved_runs WHERE user_id = ?", {user});
    for (const SharkType shark : EnumValues<SharkType>()) {
        if (shark == SharkType::none) continue;
        const Value& sharks = figures[Format("Shark[{0}]", static_cast<int>(shark))];
        const double seconds = SavedNumber(sharks, "Time");
        const double score = SavedNumber(sharks, "Score");
        if (seconds <= 0 || score <= 0 || runSeconds <= 0) continue;
        database.Run("INSERT INTO duel_saved_runs (user_id, shark, score) VALUES (?, ?, ?)",
                     {user, EnumName(shark), static_cast<int64_t>(std::lround(score / seconds * runSeconds))});
    }
}

void ResetDuelBot() { DuelServer::SetBotRun(DuelServer::BotRun::Usual); }

DuelBot MakeDuelBot(const DuelClass& duelClass, int64_t matchId, int64_t pairedAtMs, int typicalScore) {
    RandomGenerator chance(static_cast<uint64_t>(matchId));
    DuelBot bot;
    bot.shark = duelClass.sharks.at(chance.Range(0, static_cast<int>(duelClass.sharks.size())));
    bot.name = kBotNames[chance.Range(0, static_cast<int>(std::size(kBotNames)))];
    bot.icon = chance.Range(1, kHeads + 1);
    bot.avatarLevel = chance.Range(0, kTopAvatarLevel + 1);
    bot.endsAtMs = pairedAtMs + chance.Range(static_cast<int>(kShortestRunMs), static_cast<int>(kLongestRunMs) + 1);
    bot.score = static_cast<int>(static_cast<float>(typicalScore) * chance.Range(kLeastScoreShare, kMostScoreShare));

    const std::lock_guard lock(ordersMutex);
    switch (orders.run) {
        case DuelServer::BotRun::Usual: break;
        case DuelServer::BotRun::AtOnce: bot.endsAtMs = pairedAtMs; break;
        case DuelServer::BotRun::Never: bot.endsAtMs = -1; break;
        case DuelServer::BotRun::AtSetScore:
            bot.endsAtMs = pairedAtMs;
            bot.score = orders.score;
            break;
        case DuelServer::BotRun::AtPlayersScore:
            bot.endsAtMs = pairedAtMs;
            bot.scoresAsPlayer = true;
            break;
    }
    return bot;
}

}  // namespace standins
