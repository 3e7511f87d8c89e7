/*
 * Runs a timed battle pass: tokens refill over time, collected tokens unlock tiers, and tiers hold
 * free and premium rewards. PopulateEvent builds both tracks from a definition, and Load then lays
 * saved progress over them, so it needs the tracks to exist. The level is both the number of
 * unlocked tiers and the index of the next one to unlock. The count of rewards waiting to be
 * claimed is cached, and a negative value asks for a recount.
 */
#include "liveops/battlepass/BattlePassEvent.h"

#include <cmath>

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/NestedDictionary.h"
#include "app/progress/GameProgress.h"
#include "app/utilities/MyUtils.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "foundation/utilities/UtilValues.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/hud/UIHudManager.h"

namespace {

using Reward = BattlePassEvent::Reward;
using EState = Reward::EState;

/// Saved dates are whole seconds from 1970 on the clock as it reads, and saturate at the ends of an int32.
int SavedSeconds(DateTime date) {
    // The clamp works on 64 bits before the cast, since narrowing a far date directly would not
    // keep its value. Fractions of a second are dropped.
    const int64_t seconds = (date - DateTime::FromTicks(DateTime::kUnixEpochTicks)).Ticks() / TimeSpan::kTicksPerSecond;
    return static_cast<int>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

DateTime DateOfSaved(int seconds) { return Util::GetDateTimeFromUnixTimestamp(seconds); }

SharkType SharkOrNone(const NestedDictionary& definition, std::string_view key) {
    if (!definition.ContainsKey(key)) return SharkType::none;
    return SharkStats::ParseSharkType(definition.GetString(key));
}

std::vector<Ref<Reward>> TrackOf(const std::vector<std::string>& texts, bool premium) {
    std::vector<Ref<Reward>> track;
    for (const std::string& text : texts) {
        const Ref<Reward> reward = New<Reward>(text);
        reward->mIsPremium = premium;
        track.push_back(reward);
    }
    // The first tier can be claimed without any tokens, which matches level 1 in CheatResetAll.
    if (!track.empty()) track.front()->mState = EState::Ready;
    return track;
}

// States are stored as bare numbers in tier order, so reordering the enumeration or the tiers
// changes what existing saves mean.
Value StatesOf(const std::vector<Ref<Reward>>& track) {
    Value states = Value::NewList();
    for (const Ref<Reward>& reward : track) states.Append(static_cast<int>(reward->mState));
    return states;
}

Value MainSkusUsedOf(const std::vector<Ref<Reward>>& track) {
    Value used = Value::NewList();
    for (const Ref<Reward>& reward : track) used.Append(reward->mMainRewardSkuUsed ? 1 : 0);
    return used;
}

/// A saved state outside the enumeration reads as locked.
EState StateOf(const Value& saved) {
    const int state = saved.ToInt();
    return state >= 0 && state <= static_cast<int>(EState::Given) ? static_cast<EState>(state) : EState::Locked;
}

// Tiers are matched by position and the shorter list decides. With ten tiers and eight saved
// states, the last two keep the state they were built with. A missing flag likewise leaves the
// tier's own.
void LoadTrack(std::vector<Ref<Reward>>& track, const NestedDictionary& state, std::string_view statesKey,
               std::string_view usedKey) {
    const std::vector<Value> states = state.GetArray<Value>(statesKey);
    const std::vector<Value> used = state.GetArray<Value>(usedKey);
    for (size_t index = 0; index < track.size() && index < states.size(); ++index) {
        track[index]->mState = StateOf(states[index]);
        if (index < used.size()) track[index]->mMainRewardSkuUsed = used[index].ToInt() != 0;
    }
}

}  // namespace

// The parts are sku, amount and main sku, divided by colons. "Coins:500" sets the first two and
// leaves the main sku at its default.
BattlePassEvent::Reward::Reward(std::string_view text) {
    const std::vector<std::string> parts = Text::Split(text, ':');
    if (!parts.empty()) mRewardSku = parts[0];
    if (parts.size() > 1) mRewardAmount = ParseInt(parts[1]);
    if (parts.size() > 2) mMainRewardSku = parts[2];
}

BattlePassEvent::BattlePassEvent() = default;

Ref<BattlePassEvent> BattlePassEvent::PopulateEvent(const Value& definition, const std::string& eventId,
                                                    DateTime startDate, DateTime endDate) {
    const NestedDictionary view(definition);
    const Ref<BattlePassEvent> event = New<BattlePassEvent>();
    event->m_id = eventId;
    event->mDuration = MyUtils::TimeToSeconds(view.GetString("Duration", "0s"));
    // A start later than the end, together with a positive duration, means a window that opens
    // now: a duration of 3600 seconds closes it in an hour.
    if (startDate > endDate && event->mDuration > 0) {
        startDate = DateTime::Now();
        endDate = startDate.AddSeconds(event->mDuration);
    }
    // Refills count from the event's start, so a player who arrives later is credited for the
    // intervals already passed, up to the storage limit.
    event->m_newTokensSince = startDate;
    event->m_startDate = startDate;
    event->m_endDate = endDate;
    event->ReadDefinition(view);
    // A definition without rewards yields null, which callers must expect. Premium rewards are
    // optional.
    if (!view.ContainsKey("Rewards")) return nullptr;
    event->m_rewards = TrackOf(view.GetArray<std::string>("Rewards"), false);
    event->m_maxLevel = static_cast<int>(event->m_rewards.size());
    if (view.ContainsKey("PremiumRewards"))
        event->m_premiumRewards = TrackOf(view.GetArray<std::string>("PremiumRewards"), true);
    event->mEventData = definition;
    return event;
}

void BattlePassEvent::ReadDefinition(const NestedDictionary& definition) {
    mActivateAtGameRunDone = definition.GetInt("ActivateAtGameRunDone", 0);
    mActivateAtSharkAcquired = SharkOrNone(definition, "ActivateAtSharkAcquired");
    mActivateAtMinSharkAcquired = SharkOrNone(definition, "ActivateAtMinSharkAcquired");
    mPriority = definition.GetInt("Priority", 5);
    // Falls back on the event's id, which therefore has to be set before this method runs.
    m_sku = definition.GetString("Sku", m_id);
    m_tidTitle = definition.GetString("TidTitle");
    m_tidToken = definition.GetString("TidToken");
    m_tokensToCollectPerInterval = definition.GetInt("TokensPerInterval", 0);
    // The player begins with one interval's worth of tokens.
    m_tokensAvailable = m_tokensToCollectPerInterval;
    // The definition gives hours and the field holds seconds: 1.5 becomes 5400.
    m_timeInterval = static_cast<float>(definition.GetDouble("TimeInterval", 0) * 3600);
    m_maxTokensStorage = definition.GetInt("MaxTokensPerStorage", 0);
    m_tokensPerLevel = definition.GetInt("TokensPerLevel", 0);
    m_collectablePrefabName = definition.GetString("PrefabName");
    m_iconName = definition.GetString("IconName");
    m_tokenSpawnTime = definition.GetFloat("TokenRespawnTime", 0);
    m_fastPremiumTokensToGive = definition.GetInt("FastPremiumTokensToGive", 0);
    m_useGems = definition.GetBool("UseGems", false);
    m_BasePassPriceInGems = definition.GetInt("BasePassPriceInGems", 1230);
    m_FastPassPriceInGems = definition.GetInt("FastPassPriceInGems", 4560);
}

bool BattlePassEvent::IsActive() const {
    const DateTime now = DateTime::Now();
    return now >= m_startDate && now <= m_endDate;
}

// Settles the refills that are due before it answers, so asking changes the stored count and date.
// With an interval of 3600 seconds and 10 tokens each, 9000 elapsed seconds add 20.
int BattlePassEvent::GetCurrentTokensAvailable() {
    const DateTime now = DateTime::Now();
    // A refill interval of 0 never refills; a clock set back counts no time at all.
    if (m_timeInterval > 0) {
        const double elapsed = std::max(0.0, (now - m_newTokensSince).TotalSeconds());
        const double intervals = std::floor(elapsed / m_timeInterval);
        if (intervals > 0) {
            const int64_t added = static_cast<int64_t>(intervals) * m_tokensToCollectPerInterval;
            m_tokensAvailable = static_cast<int>(std::clamp<int64_t>(m_tokensAvailable + added, INT32_MIN, INT32_MAX));
            // The unfinished part of an interval is carried over: after 9000 seconds at 3600 each,
            // the date is set 1800 seconds back, not to now.
            m_newTokensSince = now.AddSeconds(-std::fmod(elapsed, m_timeInterval));
        }
    }
    // Time spent with full storage earns nothing. The date is kept at now, so a whole interval has
    // to pass once a token is taken.
    if (m_tokensAvailable >= m_maxTokensStorage) {
        m_tokensAvailable = m_maxTokensStorage;
        m_newTokensSince = now;
    }
    return m_tokensAvailable;
}

std::string BattlePassEvent::GetTimeIntervalLeftToGetToken() const {
    if (m_timeInterval <= 0) return Util::TimeLeftToString2Units(0);
    const double elapsed = std::max(0.0, (DateTime::Now() - m_newTokensSince).TotalSeconds());
    // The remainder is cut to whole seconds and raised by one, so half a second left shows as 1,
    // never 0. Intervals not yet settled do not matter, because `fmod` removes them.
    return Util::TimeLeftToString2Units(static_cast<int>(m_timeInterval - std::fmod(elapsed, m_timeInterval)) + 1);
}

// One token moves from the available to the collected count. Tokens from the fast pass are left
// out of the tally for the current run.
void BattlePassEvent::CollectableCollected(bool isFastPass) {
    if (MaxLevelReached()) return;
    --m_tokensAvailable;
    ++m_totalTokensCollected;
    if (!isFastPass) ++m_tokensCollectedInCurrentGameRun;
    TryUnlockRewardsWithCollectedTokens();
}

bool BattlePassEvent::TryUnlockRewardsWithCollectedTokens() {
    if (MaxLevelReached() || m_totalTokensCollected < m_tokensPerLevel) return false;
    if (m_level >= static_cast<int>(m_rewards.size())) return false;  // a track without tiers
    // Only the surplus stays, so the field holds progress toward the next level, not a lifetime
    // sum: 12 tokens at 10 per level leave 2.
    m_totalTokensCollected -= m_tokensPerLevel;
    const Ref<Reward>& free = m_rewards.at(m_level);
    // An empty free tier is not marked ready, but the level still rises past it.
    if (!free->IsEmpty()) free->mState = EState::Ready;
    // The premium tier becomes ready even before the pass is bought, so a later purchase makes the
    // tiers already reached claimable at once.
    if (const Ref<Reward> premium = PremiumAt(m_level)) premium->mState = EState::Ready;
    ++m_level;
    return true;
}

// The premium track may be shorter than the free one or absent, so an index outside it gives null.
Ref<Reward> BattlePassEvent::PremiumAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_premiumRewards.size())) return nullptr;
    return m_premiumRewards[index];
}

// Premium tiers count only once the pass is bought: three ready free tiers and two ready premium
// ones give 3 before the purchase and 5 after. Premium tiers beyond the length of the free track
// are not visited.
int BattlePassEvent::GetPendantRewardsToCollect() {
    if (m_pendantRewardsInternalCount >= 0) return m_pendantRewardsInternalCount;
    int count = 0;
    for (size_t index = 0; index < m_rewards.size(); ++index) {
        const Reward& free = *m_rewards[index];
        if (!free.IsEmpty() && free.mState == EState::Ready) ++count;
        if (!m_premiumBattlePassBought) continue;
        if (const Ref<Reward> premium = PremiumAt(static_cast<int>(index)); premium && premium->mState == EState::Ready)
            ++count;
    }
    return m_pendantRewardsInternalCount = count;
}

void BattlePassEvent::UpdateHud() const {
    if (const Handle<UIHudManager> hud = UIHudManager::Instance())
        hud->UpdateBattlePassTokensCollected(CumulativeTokens());
}

void BattlePassEvent::GiveFastPassTokens() {
    for (int token = 0; token < m_fastPremiumTokensToGive; ++token) {
        // Offsets the token that CollectableCollected takes away, so the gift does not use up the
        // player's own supply. Passing them one at a time lets each unlock a tier: 25 tokens at 10
        // per level, starting from none, give two levels and leave 5.
        ++m_tokensAvailable;
        CollectableCollected(true);
    }
}

void BattlePassEvent::ApplyPremium(bool fastPass) {
    if (fastPass) {
        GiveFastPassTokens();
        m_fastPassBought = true;
    }
    // Set before the pending count is updated, because that count includes premium tiers only when
    // this flag is true.
    m_premiumBattlePassBought = true;
    UpdatePendantRewardsCount();
}

// Load reads these same keys, so a renamed one would lose its value from existing saves. The
// definition is stored along with the progress.
Value BattlePassEvent::Save() const {
    Value state = Value::NewMap();
    state.Set("EventId", m_id);
    state.Set("RewardState", StatesOf(m_rewards));
    state.Set("MainSkuUsed", MainSkusUsedOf(m_rewards));
    state.Set("PremiumRewardState", StatesOf(m_premiumRewards));
    state.Set("PremiumMainSkuUsed", MainSkusUsedOf(m_premiumRewards));
    state.Set("NewTokensSince", SavedSeconds(m_newTokensSince));
    state.Set("TokensAvailable", m_tokensAvailable);
    state.Set("TotalTokensCollected", m_totalTokensCollected);
    state.Set("StartedAtRun", m_battlePassGameLoop);
    state.Set("Level", m_level);
    state.Set("LastUnlockInMetrics", m_lastUnlockInMetrics);
    state.Set("LastUnlockPlayTime", m_lastUnlockPlayTime);
    state.Set("PremiumBattlePassBought", m_premiumBattlePassBought);
    state.Set("FastPassBought", m_fastPassBought);
    state.Set("StartDate", SavedSeconds(m_startDate));
    state.Set("EndDate", SavedSeconds(m_endDate));
    state.Set("EventData", mEventData);
    return state;
}

// A missing key leaves some fields as PopulateEvent set them, among them the dates, the available
// tokens and the purchases, while collected tokens, starting run and play time fall back to 0.
void BattlePassEvent::Load(const NestedDictionary& state) {
    LoadTrack(m_rewards, state, "RewardState", "MainSkuUsed");
    LoadTrack(m_premiumRewards, state, "PremiumRewardState", "PremiumMainSkuUsed");
    const auto date = [&state](std::string_view key, DateTime current) {
        return state.ContainsKey(key) ? DateOfSaved(state.GetInt(key)) : current;
    };
    m_newTokensSince = date("NewTokensSince", m_newTokensSince);
    m_tokensAvailable = state.GetInt("TokensAvailable", m_tokensAvailable);
    m_totalTokensCollected = state.GetInt("TotalTokensCollected", 0);
    m_battlePassGameLoop = state.GetInt("StartedAtRun", 0);
    // A damaged level would address tiers that the track lacks.
    m_level = std::clamp(state.GetInt("Level", m_level), 1, std::max(1, m_maxLevel));
    m_lastUnlockInMetrics = state.GetInt("LastUnlockInMetrics", m_lastUnlockInMetrics);
    m_lastUnlockPlayTime = state.GetInt("LastUnlockPlayTime", 0);
    m_premiumBattlePassBought = state.GetBool("PremiumBattlePassBought", m_premiumBattlePassBought);
    m_fastPassBought = state.GetBool("FastPassBought", m_fastPassBought);
    m_startDate = date("StartDate", m_startDate);
    m_endDate = date("EndDate", m_endDate);
    if (const Value* data = state.Find("EventData")) mEventData = *data;
    // Comes last because the count depends on the tier states and the premium flag restored above.
    UpdatePendantRewardsCount();
}

// Advances one tier on the free track without spending tokens.
void BattlePassEvent::UnlockNextReward() {
    if (MaxLevelReached()) return;
    m_rewards.at(m_level)->mState = EState::Ready;
    ++m_level;
}

void BattlePassEvent::LockPreviousReward() {
    if (m_level <= 0) return;
    // Lowered first, because the level points one past the last unlocked tier: at level 3 the tier
    // to lock has index 2.
    --m_level;
    m_rewards.at(m_level)->mState = EState::Locked;
}

void BattlePassEvent::UnlockAllRewards() {
    for (const Ref<Reward>& reward : m_rewards) reward->mState = EState::Ready;
    m_level = m_maxLevel;
}

void BattlePassEvent::CheatResetAll() {
    m_tokensAvailable = 1;
    m_newTokensSince = DateTime::Now();
    m_totalTokensCollected = 0;
    m_level = 1;
    for (auto* track : {&m_rewards, &m_premiumRewards}) {
        for (const Ref<Reward>& reward : *track) {
            // The reward is taken back before the state is overwritten, since `Given` is what
            // shows that it was handed out.
            if (reward->mState == EState::Given) RemoveReward(reward->mRewardSku);
            reward->mState = EState::Locked;
        }
        if (!track->empty()) track->front()->mState = EState::Ready;
    }
    UpdatePendantRewardsCount();
}

void BattlePassEvent::RemoveReward(const std::string& sku) {
    // Coins and gems already granted stay with the player; only skus that count as items leave the
    // inventory.
    if (sku == "Coins" || sku == "Gems" || !GameProgress::IsRewardSkuAnItem(sku)) return;
    Rozu::_Instance->_InventoryManager->RemoveItemFromInventory(sku);
}
