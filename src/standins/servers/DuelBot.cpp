#include <mutex>

#include "engine/core/Random.h"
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

const char* const kBotNames[] = {"浪里小白", "珊瑚猎手", "深海阿鳍",   "潮汐旅人",  "海盐汽水", "咕噜咕噜",
                                 "鲸落星河", "泡泡队长", "蓝洞来客",   "礁石大王",  "月光鱼鳍", "暗流行者",
                                 "飞鱼快递", "海草舞者", "贝壳收藏家", "午夜潜水员"};

/// A typical score of a 180-second run with each shark: the median of five runs of the game's autoplay with the shark
/// as bought, on seeds 1 to 5, a death ending a run early. The bot scores half to one and a half times it.
struct TypicalScore {
    const char* shark;
    int score;
};
const TypicalScore kTypicalScores[] = {
    {"mako", 84000},      {"hammerhead", 113000}, {"tiger", 85000},      {"greatWhite", 173000}, {"megalodon", 460000},
    {"alien", 681000},    {"mosasaur", 101000},   {"xeno", 358000},      {"moby", 838000},       {"dino", 2450000},
    {"devada", 487000},   {"sharkjira", 663000},  {"abysshark", 555000}, {"kraken", 739000},     {"luminite", 6440000},
    {"vevarara", 385000}, {"viking", 593000},
};

int TypicalScoreOf(const std::string& shark) {
    for (const TypicalScore& typical : kTypicalScores) {
        if (shark == typical.shark) return typical.score;
    }
    return kTypicalScores[0].score;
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

void ResetDuelBot() { DuelServer::SetBotRun(DuelServer::BotRun::Usual); }

DuelBot MakeDuelBot(const DuelClass& duelClass, int64_t matchId, int64_t pairedAtMs) {
    RandomGenerator chance(static_cast<uint64_t>(matchId));
    DuelBot bot;
    bot.shark = duelClass.sharks.at(chance.Range(0, static_cast<int>(duelClass.sharks.size())));
    bot.name = kBotNames[chance.Range(0, static_cast<int>(std::size(kBotNames)))];
    bot.icon = chance.Range(1, kHeads + 1);
    bot.avatarLevel = chance.Range(0, kTopAvatarLevel + 1);
    bot.endsAtMs = pairedAtMs + chance.Range(static_cast<int>(kShortestRunMs), static_cast<int>(kLongestRunMs) + 1);
    bot.score = static_cast<int>(TypicalScoreOf(bot.shark) * chance.Range(kLeastScoreShare, kMostScoreShare));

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
