/*
 * Turns eats in quick succession into a points multiplier and marks found collectables. AddEat
 * only counts and restarts the gap timer; the next Update compares the count with the levels and
 * raises the multiplier, or resets the streak after too long a gap. The paused game skips that
 * step, so a pause doesn't break a streak.
 */
#include "run/kills/KillManager.h"

#include <algorithm>

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "creatures/ai/TypeAttributes.h"
#include "engine/core/Register.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "run/state/GameStats.h"

namespace {

constexpr std::pair<int, SoundEffect> kLevelSounds[] = {
    {2, SoundEffect::sfx_Multiplier_x2},
    {4, SoundEffect::sfx_Multiplier_x4},
    {6, SoundEffect::sfx_Multiplier_x6},
    {8, SoundEffect::sfx_Multiplier_x8},
};

}  // namespace

REGISTER(KillManager::BonusMultiplierManager::BonusMultiplier) {
    FIELD(m_targetEatsInARow);
    FIELD(m_pointsMultiplier);
    FIELD(m_reportString);
}

REGISTER(KillManager::BonusMultiplierManager) {
    FIELD(m_maximumEatIntervalInSeconds);
    FIELD(m_bonusMultipliers);
}

REGISTER(KillManager) { FIELD(m_bonusMultiplierManager); }

void KillManager::BonusMultiplierManager::AddEat() {
    ++m_currentEatAccumulator;
    m_timeSinceLastEatInSeconds = 0;
}

void KillManager::BonusMultiplierManager::Reset() {
    m_currentRunInSeconds = m_timeSinceLastEatInSeconds = 0;
    m_currentEatAccumulator = 0;
    m_currentPointsMultiplier = 1;
}

void KillManager::BonusMultiplierManager::Update() {
    if (m_currentEatAccumulator == 0) return;
    m_currentRunInSeconds += Time::Delta();
    m_timeSinceLastEatInSeconds += Time::Delta();
    // Checked before the levels, so a streak that has run out drops to 1 and can't level up in the
    // same frame.
    if (m_timeSinceLastEatInSeconds > m_maximumEatIntervalInSeconds) return Reset();

    // The number of reached levels serves as an index, which needs the levels sorted by rising
    // target. With targets 5, 10 and 15 and 12 eats, two are reached and entry 1 applies.
    const auto reached = std::ranges::count_if(m_bonusMultipliers, [this](const BonusMultiplier& level) {
        return level.m_targetEatsInARow <= m_currentEatAccumulator;
    });
    if (reached == 0) return;
    const BonusMultiplier& level = m_bonusMultipliers[reached - 1];
    // Only a rise passes, so a level's banner and sound come once and not in each frame of the
    // streak.
    if (m_currentPointsMultiplier < level.m_pointsMultiplier) LevelUp(level);
}

void KillManager::BonusMultiplierManager::LevelUp(const BonusMultiplier& level) {
    m_levelUpFlag = true;
    m_currentPointsMultiplier = level.m_pointsMultiplier;
    KillFeedback::ShowBanner(KillFeedback::Localize(level.m_reportString), KillFeedback::Look::Multiplier);
    for (const auto& [multiplier, sound] : kLevelSounds) {
        if (multiplier == m_currentPointsMultiplier) KillFeedback::PlayAtPlayer(sound);
    }
}

// A streak at 4 with a gold rush factor of 3 gives 12; without a player or a gold rush the 4
// stands.
int KillManager::GetCurrentPointsMultiplier() const {
    const bool goldRush = GameLogic::player() && GameLogic::player()->IsGoldRush;
    const int goldRushFactor = goldRush ? App::sharkStats()->CurrentStats()->goldRushPointsMultiplier() : 1;
    return m_bonusMultiplierManager.CurrentPointsMultiplier() * goldRushFactor;
}

void KillManager::UpdateSunkenItemState(const std::string& id) {
    const int index = TypeAttributes::GetCollectibleIndex(id);
    // A negative index must not reach the array, so such an id changes nothing.
    if (index < 0) return;
    m_isCollectableCollected[index] = true;
    App::gameStats()->RaiseStat(GameStats::StatsType::mostItems, ++GameLogic::player()->m_numItemsCollectedThisSession);
}

void KillManager::Start() { m_isCollectableCollected.fill(false); }

void KillManager::Update() {
    if (App::paused()) return;
    m_bonusMultiplierManager.Update();
    if (const int multiplier = GetCurrentPointsMultiplier(); multiplier > 1) KillFeedback::ShowMultiplier(multiplier);
    // Cleared last, so that the flag raised by LevelUp still stands while ShowMultiplier runs.
    m_bonusMultiplierManager.SetLevelUpFlag(false);
}
