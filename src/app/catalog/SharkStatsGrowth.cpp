/*
 * Turns growth, a share from 0 to 1, into size levels and into the values used in play. GetTotal
 * sums the growth of each level into bands, the upper ends of the levels, and the level
 * calculations search those bands. The refresh methods interpolate between the current shark's
 * minimum and maximum numbers and leave the results in members of SharkStats. Progress must be
 * updated before they run, since size and health are read from it. The last methods reset novelty
 * sharks and grant a level's worth of growth.
 */
#include "app/catalog/SharkStats.h"
#include "foundation/extensions/MathExtensions.h"

using Tarvo::MathExtensions::SafeDivide;

namespace {

constexpr float kPercent = 100;
constexpr float kScaleOfEmptyLevel = 1000;
constexpr float kPastTheBand = 0.0000001f;  // a growth that equals a band still belongs to the level below it

}  // namespace

// Amounts 0.2, 0.3 and 0.5 give the bands 0.2, 0.5 and 1. The output must already hold numLvl
// entries, since at() throws instead of growing it.
void SharkStats::GetTotal(int numLvl, const std::vector<float>& levelAmount, std::vector<float>& levelBands) {
    float sum = 0;
    for (int i = 0; i < numLvl; ++i) {
        sum += levelAmount.at(i);
        // The band of the last amount is set to exactly 1, so rounding in the sum cannot leave
        // full growth short of it or beyond it.
        levelBands.at(i) = i + 1 == std::ssize(levelAmount) ? 1 : sum;
    }
}

void SharkStats::GetLevelAndProgress(const std::vector<float>& levelAmount, float totalgrowth, float& progress,
                                     int& level) {
    const int count = static_cast<int>(levelAmount.size());
    // With no levels the two output arguments keep whatever the caller put in them.
    if (count == 0) return;
    std::vector<float> bands(count);
    GetTotal(count, levelAmount, bands);
    int index = 0;
    while (index + 1 < count && bands[index] < totalgrowth) ++index;

    const float amount = levelAmount[index];
    // An empty level would divide by zero, so it gets a fixed scale instead.
    const float scale = amount == 0 ? kScaleOfEmptyLevel : kPercent / amount;
    // With amounts 0.2, 0.3, 0.5 and growth 0.35, the band is 0.5 and the scale about 333. The
    // part of the level done is 0.3 - (0.5 - 0.35) = 0.15, so progress is 0.5 on level 2.
    progress = scale * (amount - (bands[index] - totalgrowth)) / kPercent;
    level = index + 1;
}

// Besides filling its outputs, this stores the level in the shark's progress. A growth equal to a
// band already counts as the next level: with bands 0.2, 0.5 and 1, growth 0.2 gives level 2 at 0
// percent, where GetLevelAndProgress gives level 1 at full progress.
int SharkStats::CalculateCurrentLevel(float currentGrowth, float& remainingLevelGrowth, float& liveGrowth,
                                      float& nextLevelGrowth, float& levelCompletionPercent) {
    const Ref<Stats> stats = CurrentStats();
    const std::vector<float>& bands = stats->levelBands;
    int index = 0;
    while (index + 1 < stats->maxNumLevels() && bands.at(index) <= currentGrowth) ++index;

    liveGrowth = currentGrowth;
    nextLevelGrowth = bands.at(index);
    remainingLevelGrowth = nextLevelGrowth - liveGrowth;
    // The first level has no band below it and starts at 0.
    const float start = index > 0 ? bands[index - 1] : 0;
    levelCompletionPercent = SafeDivide(liveGrowth - start, nextLevelGrowth - start);
    return stats->m_progress.sizeLevel = index + 1;
}

void SharkStats::DeriveBody(const Stats& stats) {
    sharkSize = stats.size();
    sharkScale = SafeDivide(sharkSize, stats.actualModelSizeMetres());
    sharkHealth = Lerp(stats.healthMin(), stats.healthMax(), stats.m_progress.growth());
}

void SharkStats::DeriveAbilities(const Stats& stats, float speedShare, float biteShare, float boostShare) {
    sharkSpeed = Lerp(stats.speedMin(), stats.speedMax(), speedShare);
    sharkBitePower = Clamp01(Lerp(stats.bitePowerMin(), stats.bitePowerMax(), biteShare));
    // The drain rate is the inverse of the boost time, so a time of 4 gives 0.25 and a longer
    // boost drains more slowly.
    sharkBoostDrainRate = SafeDivide(1.0f, Lerp(stats.boostTimeMin(), stats.boostTimeMax(), boostShare));
}

void SharkStats::RefreshCurrentSharkStats() {
    const Stats& stats = *CurrentStats();
    const SharkProgress& progress = stats.m_progress;
    currentGameplaySharkType = stats.gameplayType();
    currentSpawnPointType = stats.spawnPointType();
    sharkPrefab = stats.modelPrefab();
    PrimaryBabyPrefab = stats.PrimaryBabyPrefab;

    // Has to come before the baby values below, which are computed from sharkSize and sharkScale.
    DeriveBody(stats);
    sharkHealthDrainRate = stats.healthDrainRate();
    sharkHealthDrainAmpPerSecond = stats.healthDrainAmpPerSecond();
    sharkHealthDrainRateGhoulRush = stats.healthDrainRateGhoulRush();
    sharkDamage = Lerp(stats.invaderDamageMin(), stats.invaderDamageMax(), progress.growth());

    // Upgrade levels count from 0, so with 8 of them the top one is 7, and level 7 gives a share
    // of 1, the full maximum.
    const int topLevel = m_numPowerUpLevels() - 1;
    DeriveAbilities(stats, SafeDivide(progress.speedLevel, topLevel), SafeDivide(progress.biteLevel, topLevel),
                    SafeDivide(progress.boostLevel, topLevel));

    babyRelativeSize = stats.babyRelativeSize();
    babySharkSize = sharkSize * babyRelativeSize;
    babySharkScale = sharkScale * babyRelativeSize;
    secondaryBabySharkScale = sharkSize * secondarySharkSizeInherit + SafeDivide(babyRelativeSize, sharkSize);
}

// For novelty sharks, growth takes the place of all three upgrade shares, so speed, bite and boost
// rise together with size and the upgrade levels are not read.
void SharkStats::RefreshCurrentNoveltySharkStatsFromGrowth(float newGrowth) {
    const float growth = Clamp01(newGrowth);
    Stats& stats = *CurrentStats();
    // Must precede DeriveBody, which takes health from the stored growth and not from an argument.
    stats.GrowTo(growth);
    DeriveBody(stats);
    DeriveAbilities(stats, growth, growth, growth);
}

void SharkStats::ResetNoveltySharksProgress() {
    for (const SharkType type : noveltyTypes()) {
        Stats& stats = *GetStats(type);
        SharkProgress& progress = stats.m_progress;
        progress.SetGrowth(0);
        progress.speedLevel = progress.biteLevel = progress.boostLevel = 0;
        progress.currentLevelGrowth = 0;
        progress.sizeLevel = 1;
        // The bands are rebuilt from growthPerLevel, which content changes may have replaced since
        // they were last summed.
        GetTotal(stats.maxNumLevels(), stats.growthPerLevel(), stats.levelBands);
    }
    RefreshCurrentSharkStats();
}

float SharkStats::sharkBoostTime() const {
    const Ref<Stats> stats = CurrentStats();
    // The level is no share of the top level here: the first upgrade already gives the longest time.
    return Lerp(stats->boostTimeMin(), stats->boostTimeMax(), static_cast<float>(stats->m_progress.boostLevel));
}

// The current shark is tried first, then the roster from its end backwards. The first shark that
// accepts takes the level, and if none does, nothing changes.
void SharkStats::addOneLevelForPlayerMaxBasicShark() {
    if (checkAndAddOneLevel(currentShark)) return;
    const std::vector<SharkType>& order = m_basicSharksOrder();
    for (auto shark = order.rbegin(); shark != order.rend(); ++shark) {
        if (checkAndAddOneLevel(*shark)) return;
    }
}

bool SharkStats::checkAndAddOneLevel(SharkType shark) {
    const Ref<Stats> stats = GetStats(shark);
    const SharkProgress& progress = stats->m_progress;
    if (!isSelectable(stats) || IsNoveltyShark(shark) || progress.playLocked || progress.growth() >= 1) return false;

    const std::vector<float>& amounts = stats->growthPerLevel();
    // sizeLevel counts from 1 and the table from 0. The clamp keeps a level of 0, or one beyond
    // the table, on an existing entry.
    const int index = Clamp(progress.sizeLevel - 1, 0, static_cast<int>(amounts.size()) - 1);
    // Adds the whole amount of the current level, so progress within it carries over: with amounts
    // 0.2, 0.3 and 0.5, growth 0.25 on level 2 becomes about 0.55, on level 3.
    stats->GrowTo(progress.growth() + (amounts.at(index) + kPastTheBand));
    checkUnlockBuyNextShark(stats);
    return true;
}
