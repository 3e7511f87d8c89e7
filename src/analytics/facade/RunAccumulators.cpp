/*
 * Keeps totals of time, score, coins and gems per shark and per growth level, along with the
 * current run's level-ups, spending, bosses and found objects. The run's figures keep growing, so
 * each level-up saves them as marks in the m_Level...Previous fields and books only the
 * difference. Level-up events wait in m_LevelUpDatas until AccumulateRunEnd sends them, and can be
 * written out as text for run recovery before that. Collected currency from the GameRun source is
 * booked against the same marks, so it has to be reported before the next run start clears them.
 */
#include <algorithm>

#include "analytics/facade/AnalyticsSenders.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "run/state/GameLogic.h"

namespace TarvoAnalytics {
namespace {

constexpr int kLastCountedLevel = 19;
// The number of values in one recovery record, which is each field of LevelUpData except the
// shark's name. The writer, the size check and ParseLevelUp have to agree on it.
constexpr size_t kRecoveredValues = 11;

// Levels outside the table land in its first or last slot, so an index built from levelReached - 1
// cannot fall below 0.
size_t SlotOf(int level) { return std::clamp(level, 0, NUM_LEVELS - 1); }

/// Totals stop at their limit, as the balances do.
int Sum(int total, int64_t amount) {
    // The amount is 64 bits wide, so the sum is formed in 64 bits and clamped before narrowing:
    // 2147483000 plus 1000 gives 2147483647.
    return static_cast<int>(std::clamp<int64_t>(total + amount, INT32_MIN, INT32_MAX));
}

/// `countedAlready` is the part of a run's earnings that went to earlier levels, less what was spent since.
void Collect(int amount, CURRENCY_SOURCES source, int& total, PerShark<int>& byShark, PerSharkLevel<int>& byLevel,
             int64_t countedAlready) {
    total = Sum(total, amount);
    // Currency from any other source counts only in the overall total and is credited to no shark
    // or level.
    if (source != CURRENCY_SOURCES::GameRun) return;
    const size_t shark = RowOf(ActiveShark());
    int& atLevel = byLevel[shark][SlotOf(SharkGrowthLevel())];
    byShark[shark] = Sum(byShark[shark], amount);
    // With 500 collected in the run, a mark of 200 from the last level-up and 50 spent since,
    // countedAlready is 150 and this level gains 350. The subtraction happens on each call, so the
    // level totals rely on one GameRun report per currency and run.
    atLevel = Sum(atLevel, amount - countedAlready);
}

std::string BossesText(int BossesKilledData::* count) {
    std::vector<std::string> entries;
    for (const auto& [boss, data] : m_bossesKilled) {
        // A boss that has spawned but was not killed has an entry with a kill count of 0, and is
        // left out of the killed list here. The text looks like "A:2,B:1".
        if (data.*count >= 1) entries.push_back(Concat(boss, ":", data.*count));
    }
    return Text::Join(",", entries);
}

/// Throws for a value that is no number in range.
LevelUpData ParseLevelUp(SharkType shark, const std::vector<std::string>& values) {
    // The positions follow the array in GetLevelUpsDataForGameRunRecovery. The two scores, at 1
    // and 5, are read as 64-bit values.
    return {SHARK_NAME[RowOf(shark)], ParseInt(values[0]), ParseInt64(values[1]), ParseInt(values[2]),
            ParseInt(values[3]),      ParseInt(values[4]), ParseInt64(values[5]), ParseInt(values[6]),
            ParseInt(values[7]),      ParseInt(values[8]), ParseInt(values[9]),   ParseInt(values[10])};
}

}  // namespace

void ReportSharkLevelUp(int levelReached) {
    const size_t shark = RowOf(ActiveShark());
    // The figures belong to the level just left, so reaching level 3 books into slot 2.
    const size_t left = SlotOf(levelReached - 1);
    const int64_t score = GameLogic::m_playerScore;
    const int time = static_cast<int>(GameLogic::GameTime);
    const int coins = GameLogic::m_sessionStandardCurrency;
    const int gems = GameLogic::m_sessionPremiumCurrency;

    if (SharkGrowthLevel() <= kLastCountedLevel) m_GamesSinceLastLevelUp = 0;
    // The exchange returns the old mark and sets the new one: with a mark of 1000 and a score of
    // 2500, this level gains 1500 and the next starts from 2500.
    m_ScoreSharkLevel[shark][left] += score - std::exchange(m_LevelScorePrevious, score);
    m_TimeSharkLevel[shark][left] += time - std::exchange(m_LevelTimePrevious, time);
    m_CoinsCollectedSharkLevel[shark][left] += coins - std::exchange(m_LevelCoinsPrevious, coins);
    m_GemsCollectedSharkLevel[shark][left] += gems - std::exchange(m_LevelGemsPrevious, gems);
    m_GameLevelCoinsSpent = m_GameLevelGemsSpent = 0;

    // The per-level values are taken after the additions above and include earlier runs. The
    // shark's score and time totals receive this run only in AccumulateRunEnd, so its current
    // figures are added here.
    m_LevelUpDatas.push_back({
        .sharkName = SHARK_NAME[shark],
        .levelReached = levelReached,
        .scorePerLevel = m_ScoreSharkLevel[shark][left],
        .timePerLevel = m_TimeSharkLevel[shark][left],
        .coinsPerLevel = m_CoinsCollectedSharkLevel[shark][left],
        .gemsPerLevel = m_GemsCollectedSharkLevel[shark][left],
        .scoreSinceFirstLevel = m_ScoreShark[shark] + score,
        .timeSinceFirstLevel = m_TimeShark[shark] + time,
        .coinsSinceFirstLevel = Sum(m_CoinsCollectedShark[shark], coins),
        .gemsSinceFirstLevel = Sum(m_GemsCollectedShark[shark], gems),
        .coinsBalance = Sum(SharkStats::OfRoot()->Currency, coins),
        .gemsBalance = Sum(SharkStats::OfRoot()->PremiumCurrency, gems),
    });
    ReportPlayerProgression(ToText(GetMaxSharkProgression()));
}

void SendLevelUp(const LevelUpData& data) {
    Send(&Sender::ReportSharkLevelUp, data.sharkName, data.levelReached, data.scorePerLevel, data.timePerLevel,
         data.coinsPerLevel, data.gemsPerLevel, data.scoreSinceFirstLevel, data.timeSinceFirstLevel,
         data.coinsSinceFirstLevel, data.gemsSinceFirstLevel, data.coinsBalance, data.gemsBalance);
}

// Books what came after the last level-up to the current level, then sends the queued level-ups.
// It has to be called once per run, as a second call would add the same time and score again.
void AccumulateRunEnd(int time, int64_t score) {
    const size_t shark = RowOf(ActiveShark());
    const size_t level = SlotOf(SharkGrowthLevel());
    m_TimeSpentInGame += time;
    m_TimeShark[shark] += time;
    m_TimeSharkLevel[shark][level] += time - m_LevelTimePrevious;
    m_ScoreTotal += score;
    m_ScoreShark[shark] += score;
    m_ScoreSharkLevel[shark][level] += score - m_LevelScorePrevious;
    for (const LevelUpData& data : m_LevelUpDatas) SendLevelUp(data);
    m_LevelUpDatas.clear();
}

// Writes a list of quoted records with values separated by semicolons. The shark's name is left
// out, because ReportGameRunRecoveryLevelUps is given the shark separately.
std::string GetLevelUpsDataForGameRunRecovery() {
    std::vector<std::string> records;
    for (const LevelUpData& data : m_LevelUpDatas) {
        const std::array<int64_t, kRecoveredValues> values = {
            data.levelReached,        data.scorePerLevel,        data.timePerLevel,        data.coinsPerLevel,
            data.gemsPerLevel,        data.scoreSinceFirstLevel, data.timeSinceFirstLevel, data.coinsSinceFirstLevel,
            data.gemsSinceFirstLevel, data.coinsBalance,         data.gemsBalance};
        records.push_back('"' + JoinTexts(";", values) + '"');
    }
    return "[" + Text::Join(",", records) + "]";
}

void ReportGameRunRecoveryLevelUps(SharkType sharkType, const std::vector<std::string>& values) {
    // A damaged record is skipped: it must not keep the player from their recovered run.
    if (values.size() < kRecoveredValues) return;
    LevelUpData data;
    try {
        data = ParseLevelUp(sharkType, values);
    } catch (const Error&) {
        return;
    }
    // A recovered level-up is sent at once and changes neither the queue nor the totals.
    SendLevelUp(data);
}

void ReportCoinsCollected(int coins, CURRENCY_SOURCES source) {
    if (coins == 0) return;
    Send(&Sender::ReportCurrencyCollected, "Coins", coins, SharkStats::OfRoot()->Currency, EnumName(source));
    Collect(coins, source, m_CoinsCollectedTotal, m_CoinsCollectedShark, m_CoinsCollectedSharkLevel,
            m_LevelCoinsPrevious - m_GameLevelCoinsSpent);
}

void ReportGemsCollected(int gems, CURRENCY_SOURCES source) {
    if (gems == 0) return;
    Send(&Sender::ReportCurrencyCollected, "Gems", gems, SharkStats::OfRoot()->PremiumCurrency, EnumName(source));
    Collect(gems, source, m_GemsCollectedTotal, m_GemsCollectedShark, m_GemsCollectedSharkLevel,
            m_LevelGemsPrevious - m_GameLevelGemsSpent);
}

// Two counters are needed because they are cleared at different times: the level's at each
// level-up, the run's at the end of the run.
void ReportSpendCoinsDuringGame(int coins) {
    m_GameCoinsSpent += coins;
    m_GameLevelCoinsSpent += coins;
}

void ReportSpendGemsDuringGame(int gems) {
    m_GameGemsSpent += gems;
    m_GameLevelGemsSpent += gems;
}

// An existing entry is left alone by emplace, so the counts survive repeated calls.
BossesKilledData& MakeSureBossKilledDataIsCreated(Boss bossName) {
    return m_bossesKilled.emplace(bossName, {.boss = bossName}).first->second;
}

void ReportBossSpawned(Boss bossName) { ++MakeSureBossKilledDataIsCreated(bossName).spawned; }
void ReportBossKilled(Boss bossName) { ++MakeSureBossKilledDataIsCreated(bossName).killed; }
std::string GetBossesSpawnedData() { return BossesText(&BossesKilledData::spawned); }
std::string GetBossesKilledData() { return BossesText(&BossesKilledData::killed); }

void ReportFoundObject(std::string_view objectname) {
    // A repeated name is listed once, but each find is counted: A, B and A again give "A,B" and a
    // count of 3.
    if (!Text::Contains(m_NamesObjectsFound, objectname)) {
        m_NamesObjectsFound.append(m_NamesObjectsFound.empty() ? "" : ",").append(objectname);
    }
    ++m_CountObjectsFound;
}

}  // namespace TarvoAnalytics
