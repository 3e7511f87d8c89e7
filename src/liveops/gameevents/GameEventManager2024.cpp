/*
 * Keeps the event's progress between runs: the current phase, a kill counter per phase, the
 * batteries held and the stock that refills with time. InitGameEvent takes targets, costs and
 * rewards from the configuration, then ReadPersistence lays the saved state over them, matching
 * rewards by index, and Save writes the same keys back. The battery methods move units from the
 * stock to the held count, which IsPlayButtonAvailable compares with the phase's cost. The
 * remaining methods turn the phase into texts, HUD values and analytics, and OnChangeState uses
 * device preferences to report a milestone just once.
 */
#include "liveops/gameevents/GameEventManager2024.h"

#include <charconv>

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/data/TypedReads.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/TarvoUtilitiesClasses.h"
#include "foundation/utilities/UtilValues.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/gameevents/Popup_GGJamRewards_2024.h"
#include "run/state/GameLogic.h"
#include "shop/inventory/Inventory.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/UIHudManager.h"

CREATABLE_BY_NAME(GameEventManager2024, "GameEventManager2024");

namespace {

// One entry more than there are phases, so that PHASES_ENDED is a valid index too; an ended event
// reports the first year's name again.
constexpr std::array<std::string_view, GameEventManager2024::kPhases + 1> kTrackingYears = {
    "daz24_2040", "daz24_2070", "daz24_2090", "daz24_2100", "daz24_2040"};

/// The configuration's value, or the fallback when it is absent or of another kind.
template <class T>
T Setting2024(const Value& config, std::string_view key, T fallback) {
    return config.IsMap() ? GameDataUtils::GetValue<T>(config, key, fallback) : fallback;
}

// Accepts a text only when the number uses all of it: "12" gives 12, while "", "12a" and
// "3000000000", which overflows 32 bits, give none.
std::optional<int32_t> Whole2024(std::string_view text) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// An unreadable reward becomes a default one instead of being dropped. Saved states and the final
// prize at index 0 go by position, so a gap would shift each later reward onto another's state.
Ref<BattlePassEvent::Reward> Reward2024(const Value& text) {
    try {
        return New<BattlePassEvent::Reward>(text.IsString() ? text.AsString() : text.ToString());
    } catch (const std::exception& error) {
        ZQ::LiveEvents.Log(Concat("Game event 2024: an unreadable reward '", text.ToString(), "': ", error.what()));
        return New<BattlePassEvent::Reward>();
    }
}

/// Whole seconds since 1970 on the clock as it reads, without a time-zone change: the saved form of the interval.
int32_t LocalSeconds(DateTime time) {
    const int64_t seconds = (time.Ticks() - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    // Clamped before the cast because the save holds 32 bits; a date outside that range sticks at
    // its nearest end instead of wrapping round.
    return static_cast<int32_t>(
        std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The inverse of LocalSeconds, except that the fraction of a second is lost. The result is marked
// as local so that it can be compared with DateTime::Now().
DateTime FromLocalSeconds(int64_t seconds) {
    return DateTime::FromTicks(DateTime::kUnixEpochTicks + seconds * TimeSpan::kTicksPerSecond, DateTimeKind::Local);
}

}  // namespace

void GameEventManager2024::InitGameEvent(const Value& config, const Ref<Tarvo::LiveEvent>& liveEvent) {
    GameEventManager::InitGameEvent(config, liveEvent);
    // Each setting falls back to the member's present value, so a key left out of the
    // configuration changes nothing.
    mTrashBossToKill = Setting2024(config, "TrashbossToKill", mTrashBossToKill);
    mMutantFishesToEat = Setting2024(config, "MutantFishesToEat", mMutantFishesToEat);
    mBallonsToKill = Setting2024(config, "BalloonsToKill", mBallonsToKill);
    mJellyBossToKill = Setting2024(config, "JellyBossToKill", mJellyBossToKill);
    const std::vector<std::string> needs = Text::Split(Setting2024(config, "BatteriesNeeded", std::string()), ',');
    // Costs are matched to phases by position and surplus ones are ignored. An entry that isn't a
    // whole number leaves its phase's cost alone: "10,x,18" sets the first and third and keeps the
    // second and fourth.
    for (size_t phase = 0; phase < needs.size() && phase < mBatteriesNeeded.size(); ++phase) {
        if (const std::optional<int32_t> need = Whole2024(Text::Trim(needs[phase]))) mBatteriesNeeded[phase] = *need;
    }
    m_timeToAdquireBattery = Setting2024(config, "TimePerBattery", m_timeToAdquireBattery);
    m_maxBatteriesStorage = Setting2024(config, "MaxBatteriesStorage", m_maxBatteriesStorage);

    WorldToLoad.reset();
    // Rebuilt from nothing, so a repeated call doesn't append the rewards twice. Their claim
    // states come only from ReadPersistence, which fills the rewards present in this list.
    mRewards.clear();
    if (const Value* rewards = config.IsMap() ? config.Find("Rewards") : nullptr; rewards && rewards->IsList()) {
        for (const Value& text : rewards->AsList()) mRewards.push_back(Reward2024(text));
    }
    // Without a saved time the refill counts from the event's start, so a player who joins late
    // finds the batteries of the time gone by, up to the storage limit.
    mNewBatterySince = mStartDate;
    // Zero means not set yet; a start run already known is kept, as SendGiveRerwardMetrics
    // measures from it.
    if (StartedAtRun == 0) StartedAtRun = TarvoAnalytics::m_GameLoopCount;
    mEnabled = true;
    if (mCurrentPhase == PHASE_2040) OnChangeState(GetTrackingYear(), "");
}

Value GameEventManager2024::Save() {
    if (!mEnabled) return {};
    // The names and the kill counters are saved separately: the names keep fallen spawners from
    // coming back, while the counters decide whether a phase is complete.
    const Value entry = ValueMap{{"GameEventRunsDone", GameRunsDone},
                                 {"GameEventStartedAtRun", StartedAtRun},
                                 {"TrashBosskilledCount", static_cast<int32_t>(mSpawnersKilled.size())}};
    for (size_t index = 0; index < mSpawnersKilled.size(); ++index)
        entry.Set(Concat("TrashBossKilledNames", index), mSpawnersKilled[index]);
    entry.Set("TrashbossKilled", mTrashBossKilled);
    entry.Set("MutantFishesEaten", mMutantFishesEaten);
    entry.Set("BalloonsKilled", mBallonsKilled);
    entry.Set("JellyBossKilled", mJellyBossKilled);
    entry.Set("CurrentPhase", mCurrentPhase);
    entry.Set("CurrentBatteries", mCurrentBatteries);
    entry.Set("BatteryStorage", mBatteriesStorage);
    entry.Set("BatterySince", LocalSeconds(mNewBatterySince));
    // The index is the only link between a saved state and its reward, so reordering the
    // configured list would hand states to other rewards.
    for (size_t index = 0; index < mRewards.size(); ++index) {
        entry.Set(Concat("MainSkuUsed", index), mRewards[index]->mMainRewardSkuUsed);
        entry.Set(Concat("RewardState", index), static_cast<int32_t>(mRewards[index]->mState));
    }
    // Nested under the event's id, which is where ReadPersistence looks for it.
    return ValueMap{{mEventId, entry}};
}

void GameEventManager2024::ReadPersistence() {
    if (!mPersistenceData.IsNull()) {
        GameEventManager::ReadPersistence();
        const Value* found = mPersistenceData.IsMap() ? mPersistenceData.Find(mEventId) : nullptr;
        // With no entry for this event an empty map stands in, so the reads below run as usual:
        // kill counters and phase go to zero, while the battery fields keep their present values.
        const Value entry = found && found->IsMap() ? *found : Value::NewMap();
        mSpawnersKilled.clear();
        const int32_t killed = GameDataUtils::GetValue(entry, "TrashBosskilledCount", 0);
        for (int32_t index = 0; index < killed; ++index) {
            const std::string name =
                GameDataUtils::GetValue(entry, Concat("TrashBossKilledNames", index), std::string());
            // Empty names are left out, so the list can end up shorter than the saved count.
            if (!name.empty()) mSpawnersKilled.push_back(name);
        }
        mTrashBossKilled = GameDataUtils::GetValue(entry, "TrashbossKilled", 0);
        mMutantFishesEaten = GameDataUtils::GetValue(entry, "MutantFishesEaten", 0);
        mBallonsKilled = GameDataUtils::GetValue(entry, "BalloonsKilled", 0);
        mJellyBossKilled = GameDataUtils::GetValue(entry, "JellyBossKilled", 0);
        // Later code indexes per-phase arrays with this value, so a saved number outside 0 to 4 is
        // pulled back into range here.
        mCurrentPhase = std::clamp(GameDataUtils::GetValue(entry, "CurrentPhase", 0), PHASE_2040, PHASES_ENDED);
        mCurrentBatteries = GameDataUtils::GetValue(entry, "CurrentBatteries", mCurrentBatteries);
        mBatteriesStorage = GameDataUtils::GetValue(entry, "BatteryStorage", mBatteriesStorage);
        // An entry without this key leaves the interval's start as InitGameEvent set it.
        if (entry.Contains("BatterySince")) {
            const int32_t since = GameDataUtils::GetValue(entry, "BatterySince", LocalSeconds(mNewBatterySince));
            mNewBatterySince = FromLocalSeconds(since);
        }
        for (size_t index = 0; index < mRewards.size(); ++index) {
            mRewards[index]->mMainRewardSkuUsed = GameDataUtils::GetValue(entry, Concat("MainSkuUsed", index), false);
            const int32_t state = GameDataUtils::GetValue(entry, Concat("RewardState", index), 0);
            // A number that matches no state falls back to Locked, the one state that EndEvent can
            // turn into Ready.
            mRewards[index]->mState = IsDefined(static_cast<Reward::EState>(state)) ? static_cast<Reward::EState>(state)
                                                                                    : Reward::EState::Locked;
        }
        // Not saved itself but derived from the phase, so a finished event stays finished after a
        // restart.
        m_gameEventEnded = mCurrentPhase > PHASE_2100;
    }
    if (IsActive()) ShowGameEventButton(true);
}

// Reading the stock also updates it, so call this before relying on mBatteriesStorage. Whole
// intervals become batteries and the rest carries over: with 1800 seconds per battery, 4000
// elapsed seconds and 5 in stock, 2 arrive, the stock becomes 7 and the interval's start moves to
// 400 seconds ago.
int32_t GameEventManager2024::GetCurrentBatteriesAvailable() {
    const DateTime now = DateTime::Now();
    const double elapsed = (now - mNewBatterySince).TotalSeconds();
    const double interval = m_timeToAdquireBattery;
    // An interval of zero or less switches the refill off and avoids the division. A clock set
    // back gives a negative elapsed time, which adds nothing.
    const int64_t arrived = interval > 0 ? static_cast<int64_t>(std::trunc(elapsed / interval)) : 0;
    if (arrived > 0) {
        // The sum is made in 64 bits and capped before the cast, since a long absence with a short
        // interval could exceed 32 bits.
        mBatteriesStorage =
            static_cast<int32_t>(std::min<int64_t>(mBatteriesStorage + arrived, std::numeric_limits<int32_t>::max()));
        mNewBatterySince = now.AddSeconds(-std::fmod(elapsed, interval));
    }
    if (mBatteriesStorage < m_maxBatteriesStorage) return mBatteriesStorage;
    // A full stock gathers no time: the interval restarts at each call, so the wait for the next
    // battery can't be saved up while there is no room for it.
    mBatteriesStorage = m_maxBatteriesStorage;
    mNewBatterySince = now;
    return m_maxBatteriesStorage;
}

std::string GameEventManager2024::GetTimeLeftToGetBattery() const {
    const double elapsed = (DateTime::Now() - mNewBatterySince).TotalSeconds();
    const double interval = m_timeToAdquireBattery;
    // Takes the remainder just as the refill does but changes nothing, so it stays right even when
    // several intervals have passed unclaimed: 4000 seconds into intervals of 1800 leave 1400. The
    // one added below rounds up, so the last second shows as 1 and not 0.
    const double left = interval > 0 ? interval - std::fmod(elapsed, interval) : 0;
    return Util::TimeLeftToString2Units(static_cast<int>(std::trunc(left)) + 1);
}

std::optional<std::string> GameEventManager2024::GetBattriesCollected() const {
    // The costs have no entry for the ended phase, so this check also guards the index below.
    if (mCurrentPhase >= PHASES_ENDED) return std::nullopt;
    return Format("{0}/{1}", mCurrentBatteries, mBatteriesNeeded[static_cast<size_t>(mCurrentPhase)]);
}

void GameEventManager2024::OnBatteryCollected() {
    --mBatteriesStorage;
    ++mCurrentBatteries;
}

std::string GameEventManager2024::GetDescription() const {
    // Five texts for four phases; the last one is shown once the phases have ended.
    return Localization::instance()->Get(mTidsDialogPopup[static_cast<size_t>(std::clamp(mCurrentPhase, 0, kPhases))]);
}

std::string GameEventManager2024::GetTrackingYear() const {
    return std::string(kTrackingYears[static_cast<size_t>(std::clamp(mCurrentPhase, 0, kPhases))]);
}

// Only compares: the batteries are taken in OnGameRunEnd when the phase is completed, so a failed
// attempt costs none. With the default values 9 are held and the first phase needs 9, so it can be
// played at once.
bool GameEventManager2024::IsPlayButtonAvailable() const {
    return !m_gameEventEnded && mCurrentPhase < PHASES_ENDED &&
           mCurrentBatteries >= mBatteriesNeeded[static_cast<size_t>(mCurrentPhase)];
}

// Also decides in InitializeNormalIngame whether a normal run lays batteries, so a change here
// affects both. With a minimum of 2 runs it first holds at a loop count of 3.
bool GameEventManager2024::ShowTokensHud() const {
    return IsActive() && !GameEventsManagersController::Instance()->IsPlayingGameEvent &&
           TarvoAnalytics::m_GameLoopCount >= mMinRunsToActivate + 1 && !m_gameEventEnded;
}

void GameEventManager2024::UpdateHud() {
    if (const Handle<UIHudManager> hud = UIHudManager::Instance())
        hud->UpdateBattlePassTokensCollected(mCurrentBatteries);
}

std::string GameEventManager2024::GetEventMessage() const {
    if (m_gameEventEnded || mCurrentPhase >= PHASES_ENDED) return {};
    // Only a lower bound is needed, as the ended phase has returned above and has no text in this
    // array.
    return Localization::instance()->Get(mTidsHUD[static_cast<size_t>(std::max(mCurrentPhase, 0))]);
}

void GameEventManager2024::OnGameRunStart() {
    if (!IsActive()) return;
    // ShowInitialDialog waits for this flag, so it has to be lowered before each run.
    GameStarted = false;
    // Counts runs begun, whether or not they are finished or won.
    ++GameRunsDone;
}

bool GameEventManager2024::TryDisplayGreenGameJam() {
    // Raised by OnGameRunEnd when a phase is completed, and lowered below so that the popup opens
    // once per phase. It isn't saved, so a restart in between drops it.
    if (!mMustOpenPopup) return false;
    OpenPopupGreenGameJam();
    mMustOpenPopup = false;
    return true;
}

void GameEventManager2024::OpenPopupGreenGameJam() {
    const Handle<Popup_GGJamRewards_2024> popup =
        PopupManager::Instance()->GetPopup<Popup_GGJamRewards_2024>(EPopupType::GGJamRewards_2024);
    if (!popup) return;
    popup->Setup();
    popup->ShowPopup();
}

void GameEventManager2024::SendAnalyticsButtonPressed(int32_t mode) {
    TarvoAnalytics::ReportUIButtonClick(mode == ANALYTICS_MODE_PLAY ? "daz24_Play" : "daz24_Button", "main_menu");
}

void GameEventManager2024::SendGiveRerwardMetrics(const std::string& sku, int32_t amount, bool mainRewardUsed) {
    const Ref<Inventory::Item> item =
        Rozu::_Instance ? Rozu::_Instance->_InventoryManager->TheInventory()->FindItemByName(sku) : nullptr;
    // The inventory report needs the item's type and quantity, so it is sent only when the item is
    // found; the event's own report below goes out either way.
    if (GameProgress::IsRewardSkuAnItem(sku) && item) {
        TarvoAnalytics::ReportVirtualGoodEarned(amount, sku, "daz24_event", EnumName(item->m_ItemType),
                                                item->m_quantity, "daz24");
    }
    // The fourth argument is the runs since the event began less those counted in GameRunsDone: 30
    // done, started at 12, with 5 counted gives 13. The last flag is the opposite of
    // mainRewardUsed.
    TarvoAnalytics::ReportDAZRewardsCollected(
        0, sku, amount, TarvoAnalytics::m_GameLoopDone - StartedAtRun - GameRunsDone, GameRunsDone, !mainRewardUsed);
}

void GameEventManager2024::SetTrackingData(ValueMap& params) {
    params.insert_or_assign("daz23GameLoop", GameRunsDone);
    params.insert_or_assign("nbDaz23PointCurrentRun", 0);
    params.insert_or_assign("nbDaz23PointTotal", 0);
    params.insert_or_assign("tokens", 0);
    params.insert_or_assign("level", GetTrackingYear());
}

void GameEventManager2024::OnChangeState(const std::string& step, const std::string& action) {
    // Leaves before the step is marked, so one that comes while the event is inactive can still be
    // reported later.
    if (!IsActive()) return;
    const std::string key = Concat("DAZ24.", mEventId, ".", step, ".", action);
    if (Preferences::GetInt(key) != 0) return;
    // The time since the previous milestone is reported, not the total: 4800 stored and 5120 now
    // gives 320. The stored time isn't tied to an event id, so it carries over from one event to
    // the next.
    const int stored = Preferences::GetInt(kTimeSpentKey);
    const int now = TarvoAnalytics::m_TimeSpentInGame + static_cast<int>(GameLogic::GameTime);
    TarvoAnalytics::ReportDAZ23EventMilestone(mEventId, step, action, std::abs(now - stored));
    Preferences::SetInt(kTimeSpentKey, now);
    Preferences::SetInt(key, 1);
    Preferences::Save();
}
