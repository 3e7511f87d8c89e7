/*
 * Keeps the state and rules of a daily reward cycle shared with a sibling game. Remote
 * configuration supplies the experiment, its dates and the reward definitions, and any fault in
 * them switches the promotion off. The experiment's name prefixes the saved counters, so settings
 * are read first, then progress, then definitions. The day to collect follows from a counter of
 * collected days and the local calendar days since the player joined. A second path handles
 * rewards announced by a deep link: these wait in the preferences until they are given, apart from
 * the cycle.
 */
#include "offers/crosspromo/XpromoManager.h"

#include "analytics/facade/AnalyticsContext.h"
#include "app/boot/Rozu.h"
#include "app/config/NestedDictionary.h"
#include "app/config/RemoteConfigManager.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Setting.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/device/PlatformUtils.h"

namespace {

const Setting kShortLinkHost{"crossPromo.siblingShortLinks", "http://127.0.0.1/zv"};

constexpr const char* kThisGame = "zqe";
constexpr const char* kSiblingGame = "zv";
constexpr const char* kIncomingGame = "xPromo.incoming.game";
constexpr const char* kIncomingDay = "xPromo.incoming.day";
constexpr const char* kIncomingGroup = "xPromo.incoming.abGroup";
constexpr const char* kIncomingLink = "xPromo.incoming.deepLink";
constexpr int64_t kSecondsPerDay = 86'400;
const TimeSpan kDayOpensAfterMidnight = TimeSpan::FromSeconds(1);

void LogError(std::string_view text) { Log::Error(Concat(XpromoManager::DEBUG_TAG, text)); }

// Counts on the local clock without converting to UTC: noon on 2 January 1970 gives 129600 in any
// time zone. Stamps made here must therefore be read back as local time too.
int64_t LocalSecondsSince1970(DateTime localTime) {
    return (localTime.Ticks() - DateTime::kUnixEpochTicks) / 10'000'000;
}

/// An integer counts seconds since 1970, anything else is a date; either is read as a local time as it stands.
DateTime ReadDate(const Value& value) {
    if (value.IsInteger())
        return DateTime::FromTicks(XpromoManager::TimestampToDate(value.To<int64_t>(), false).Ticks());
    return DateTime::ParseExact(value.IsString() ? value.AsString() : value.ToString(), XpromoManager::DATE_FORMAT);
}

// Drops the fraction, so 1.9 seconds count as 1, and turns negative once the moment has passed.
int WholeSecondsUntil(DateTime moment) { return static_cast<int>((moment - DateTime::Now()).TotalSeconds()); }

}  // namespace

// Each stage needs the one before it: the saved counters are found by the experiment's name, and
// the definitions are filtered by the group and the cycle length from the settings.
void XpromoManager::ApplyRemoteConfig(RemoteConfigManager& provider) {
    mEnabled = provider.GetVariableBoolean("Xpromo.Enabled", mEnabled);
    if (!mEnabled) return;
    const Value settings = provider.GetVariableObject("Xpromo.xPromoSettings");
    if (!settings.IsMap()) {
        LogError("MISSING: 'Xpromo.xPromoSettings' in RemoteConfig");
        mEnabled = false;
        return;
    }
    if (!ReadSettings(settings)) {
        mEnabled = false;
        return;
    }
    const int64_t now = LocalSecondsSince1970(DateTime::Now());
    if (mPersistenceMap && mPersistenceMap->IsMap()) {
        // An experiment that is not in the save starts with no collected days and with today as
        // its first day.
        mDailyCounter = mPersistenceMap->GetOr(mExperiment + ".dailyCounter", 0);
        mFirstDayStamp = mPersistenceMap->GetOr(mExperiment + ".firstDayStamp", now);
    } else if (mFirstDayStamp == 0) {
        mFirstDayStamp = now;  // the player meets the promotion now
    }
    const Value definitions = provider.GetVariableObject("Xpromo.xPromoRewardsDefinitions");
    if (!definitions.IsMap()) {
        LogError("MISSING: 'Xpromo.xPromoRewardsDefinitions' in RemoteConfig");
        mEnabled = false;
        return;
    }
    mEnabled = ReadDefinitions(definitions);
}

bool XpromoManager::ReadSettings(const Value& settings) {
    const NestedDictionary read(settings);
    const std::string experiment = read.GetString("experiment");
    // The name prefixes the save keys and the key of the last given day, so an empty one cannot be
    // accepted.
    if (experiment.empty()) {
        LogError("'Xpromo.xPromoSettings.experiment' cannot be empty");
        return false;
    }
    try {
        // The three dates are read into locals first, so if one fails to parse, the members still
        // hold the settings from before.
        const DateTime start = ReadDate(settings["startDate"]);
        const DateTime end = ReadDate(settings["endDate"]);
        const DateTime recruiting = ReadDate(settings["recruitingLimitDate"]);
        mExperiment = experiment;
        mABgroup = read.GetString("ABgroup", "A");
        // Without a value, the cycle length and the required runs stay as they were, whereas the
        // group falls back to "A".
        mTotalCycleDays = read.GetInt("CycleSize", mTotalCycleDays);
        mMinRuns = read.GetInt("minRuns", mMinRuns);
        mStartDate = start;
        mEndDate = end;
        mRecruitingLimitDate = recruiting;
    } catch (const std::exception& error) {
        LogError(Concat("PARSING: 'Xpromo.xPromoSettings' FAILED: ", error.what()));
        return false;
    }
    return true;
}

// Every faulty definition is logged, not only the first.
bool XpromoManager::ReadDefinitions(const Value& definitions) {
    // Sorted by origin game, then group, then day, and built aside so that a faulty set never
    // replaces the rewards in use.
    std::map<std::string, std::map<std::string, RewardsByDay>> byGame;
    bool valid = true;
    for (const auto& [sku, definition] : definitions.AsMap()) {
        // Entries that are not maps or are disabled are skipped without counting as faults.
        if (!definition.IsMap()) continue;
        const NestedDictionary read(definition);
        if (!read.GetBool("enabled", true)) continue;
        const auto reward = New<Reward>();
        reward->abGroup = read.GetString("ABgroup");
        reward->day = read.GetInt("day");
        reward->origin = read.GetString("origin");
        reward->destination = read.GetString("destination");
        reward->type = read.GetString("type");
        reward->amount = read.GetInt("amount");
        reward->rewardSku = read.GetString("rewardSku");
        reward->altCoins = read.GetInt("altSC");
        reward->altGems = read.GetInt("altPC");
        reward->icon = read.GetString("icon");
        reward->tid = read.GetString("tid");
        const std::string day = std::to_string(reward->day);
        if (reward->origin.empty()) {
            LogError(Concat(" Day '", day, "': missing 'origin' value"));
            valid = false;
            continue;
        }
        if (reward->abGroup.empty()) {
            LogError(Concat(" Day '", day, "': missing 'abGroup' value"));
            valid = false;
            continue;
        }
        // emplace does not overwrite, so the first reward met for a day is kept and the second one
        // is what makes the set invalid.
        if (!byGame[reward->origin][reward->abGroup].emplace(reward->day, reward).second) {
            LogError(Concat(" Day '", day, "' DUPLICATED in conent! SKU: ", sku));
            valid = false;
        }
    }
    // One fault rejects the whole set, and the caller then switches the promotion off.
    if (!valid) return false;
    mRewardsByGame = std::move(byGame);
    const auto thisGame = mRewardsByGame.find(kThisGame);
    // Having no rewards for this game's own cycle is not a fault: rewards of other origins can
    // still be matched to incoming links.
    if (thisGame == mRewardsByGame.end()) return true;
    const auto group = thisGame->second.find(mABgroup);
    if (group == thisGame->second.end()) return true;
    std::vector<Ref<Reward>> byDay;
    bool complete = true;
    // The list must cover each day without gaps, because GetReward uses the day as an index. With
    // a cycle of 7 and days 3 and 5 absent, both are logged and the previous list stays.
    for (int day = 1; day <= mTotalCycleDays; ++day) {
        const auto found = group->second.find(day);
        if (found == group->second.end()) {
            LogError(Concat("MISSING Day '", day, "' in ZQE content! abGroup: ", mABgroup));
            complete = false;
        } else {
            byDay.push_back(found->second);
        }
    }
    if (complete) mRewardsByDay = std::move(byDay);
    return true;
}

Value XpromoManager::Save() const {
    Value saved = Value::NewMap();
    // The map is built anew and holds the counters of the current experiment only, under the keys
    // that ApplyRemoteConfig reads.
    saved.AsMap()["currentExperiment"] = mExperiment;
    saved.AsMap()[mExperiment + ".dailyCounter"] = mDailyCounter;
    saved.AsMap()[mExperiment + ".firstDayStamp"] = mFirstDayStamp;
    return saved;
}

bool XpromoManager::IsAvailableForThisPlatform() {
    // The comparison is strict, so a device of medium quality is left out.
    return !PlatformUtils::Instance().IsConsole &&
           Tarvo::DevicePerformanceManager::Instance().DeviceQuality() > Tarvo::DeviceQuality::Medium;
}

bool XpromoManager::IsAvailable() const {
    // Read once, so that the checks against the dates all use the same moment.
    const DateTime now = DateTime::Now();
    return IsAvailableForThisPlatform() && mEnabled && !mRewardsByDay.empty() &&
           TarvoAnalytics::m_GameLoopDone >= mMinRuns && mStartDate <= now && now <= mEndDate &&
           (mDailyCounter >= 1 || now <= mRecruitingLimitDate);
}

int XpromoManager::CalcDailyRewardDaysPassed() const {
    const DateTime firstDay = TimestampToDate(mFirstDayStamp, false);
    // Counting starts at the midnight of the first day, not at the hour when the player joined,
    // plus the one second after which a day opens.
    const DateTime firstOpening = DateTime::FromTicks(firstDay.Ticks()).Date() + kDayOpensAfterMidnight;
    const DateTime now = DateTime::Now();
    // Covers the first day and also a clock set back to before it, which would otherwise give a
    // negative count.
    if (now < firstOpening + TimeSpan::FromDays(1)) return 0;
    // Someone who joins on Monday at 18:00 has 0 days passed until Tuesday 00:00:01 and 1 from
    // then on, so the second day can open six hours after joining.
    return static_cast<int>((now - firstOpening).TotalSeconds() / kSecondsPerDay);
}

// The next day to collect, once it has opened; while it has not, the day last collected.
int XpromoManager::CalcDayToReward() const {
    // With 2 days collected and 5 passed, the result is min(3, 6) = 3: missed days are not skipped
    // but wait their turn. With 2 collected and 1 passed it is min(3, 2) = 2, the day last
    // collected.
    return std::max(1, std::min(mDailyCounter + 1, CalcDailyRewardDaysPassed() + 1));
}

Ref<XpromoManager::Reward> XpromoManager::GetReward(int day) const {
    // Tested against the list as well as the cycle length, since a list kept from an earlier
    // configuration may be shorter than the present cycle. A day past the end gives null, which
    // callers take as no reward.
    if (day < 1 || day > mTotalCycleDays || day > static_cast<int>(mRewardsByDay.size())) return nullptr;
    return mRewardsByDay[day - 1];
}

DateTime XpromoManager::CalcDailyRewardDateTimeBase() { return DateTime::Today(); }

DateTime XpromoManager::CalcDailyRewardDateTimeBaseTomorrow() {
    // Adds the same second as CalcDailyRewardDaysPassed, so a countdown ends just when the day
    // opens: at 23:59:00 there are 61 seconds left.
    return DateTime::Today() + TimeSpan::FromDays(1) + kDayOpensAfterMidnight;
}

int XpromoManager::GetSecondsUntilExpiration() const { return WholeSecondsUntil(mEndDate); }
int XpromoManager::GetSecondsUntilRecruitingLimit() const { return WholeSecondsUntil(mRecruitingLimitDate); }
int XpromoManager::GetSecondsUntilTomorrow() const { return WholeSecondsUntil(CalcDailyRewardDateTimeBaseTomorrow()); }

DateTime XpromoManager::TimestampToDate(int64_t timestamp, bool millis) {
    return millis ? DateTime::FromUnixMilliseconds(timestamp) : DateTime::FromUnixSeconds(timestamp);
}

// The counter moves on even when nothing is paid here, as for a reward of the sibling game or a
// day without one.
void XpromoManager::GiveRewardAndIncreaseCycle(int day, const Handle<Transform>& transform) {
    if (const Ref<Reward> reward = GetReward(day); reward && reward->IsForZQE()) ApplyDailyReward(*reward, transform);
    IncreaseCycle();
}

void XpromoManager::IncreaseCycle() {
    ++mDailyCounter;
    // Saved at once, so the collected day survives a sudden exit.
    Rozu::SaveGame();
}

// Pays one reward without touching the cycle, which lets the popup for incoming rewards use it
// too. Returns true when the reward was already owned, even if no alternative was defined and
// nothing was paid.
bool XpromoManager::ApplyDailyReward(const Reward& reward, const Handle<Transform>& transform) {
    bool alternative = false;
    if (Text::ToLower(reward.destination) == kThisGame) {
        if (GameProgress::OwnsReward(reward.rewardSku)) {
            // Coins come before gems and only one of them is paid: with 500 coins and 10 gems
            // defined, the player gets the 500 coins.
            if (reward.altCoins >= 1) {
                GameProgress::ApplyReward("Coins", reward.altCoins, transform, true);
            } else if (reward.altGems >= 1) {
                GameProgress::ApplyReward("Gems", reward.altGems, transform, true);
            }
            alternative = true;
        } else {
            GameProgress::ApplyReward(reward.rewardSku, reward.amount, transform, /*autoEquip=*/true);
        }
    }
    // Runs for any destination, so the game is saved even when the reward belongs to the other
    // game.
    Rozu::SaveGame();
    return alternative;
}

Ref<XpromoManager::Reward> XpromoManager::GetAlternativeReward(const Reward& currentReward) const {
    // A new object, so the shared definition stays as configured.
    const auto alternative = New<Reward>();
    alternative->abGroup = currentReward.abGroup;
    alternative->destination = currentReward.destination;
    alternative->origin = currentReward.origin;
    alternative->day = currentReward.day;
    alternative->type = currentReward.type;
    alternative->icon = currentReward.icon;
    alternative->tid = currentReward.tid;
    // Prefers coins in the same way as ApplyDailyReward, so the reward announced is the one that
    // gets paid. With neither defined, the result is gems with the configured amount, below 1.
    const bool coins = currentReward.altCoins >= 1;
    alternative->rewardSku = coins ? "Coins" : "Gems";
    alternative->amount = coins ? currentReward.altCoins : currentReward.altGems;
    return alternative;
}

void XpromoManager::OpenTargetGame(const Reward& reward) const {
    if (reward.destination != kSiblingGame) return;
    // Links are grouped by the reward's own group and ordered by day, the first entry being day 1.
    // A group or day without a link opens nothing.
    const auto links = mShortLinksZV.find(reward.abGroup);
    if (links == mShortLinksZV.end()) return;
    if (reward.day < 1 || reward.day > static_cast<int>(links->second.size())) return;
    Browser::Open(Concat(kShortLinkHost.Text(), "/", links->second[reward.day - 1]));
}

void XpromoManager::OnDeepLinkReceived(const std::string& game, int day, const std::string& abGroup,
                                       const std::optional<std::string>& deepLink) {
    // Game, group and a day from 1 up are required; the link itself may be missing and is then
    // stored as empty text.
    if (game.empty() || abGroup.empty() || day <= 0) return;
    // Replaces a reward that was still pending, so only the latest one waits.
    mIncomingReward = IncomingReward{day, game, abGroup, deepLink.value_or("")};
    // Stored right away, so the reward is still there if the game is closed before it is
    // collected.
    SavePendingRewards();
}

void XpromoManager::LoadPendingRewards() {
    IncomingReward pending{engine::Preferences::GetInt(kIncomingDay), engine::Preferences::GetString(kIncomingGame),
                           engine::Preferences::GetString(kIncomingGroup),
                           engine::Preferences::GetString(kIncomingLink)};
    // Applies the same conditions as OnDeepLinkReceived, so absent or partial data leaves the
    // pending reward unchanged.
    if (!pending.mGame.empty() && !pending.mABgroup.empty() && pending.mDay > 0) mIncomingReward = pending;
}

void XpromoManager::SavePendingRewards() const {
    if (mIncomingReward) {
        engine::Preferences::SetString(kIncomingGame, mIncomingReward->mGame);
        engine::Preferences::SetInt(kIncomingDay, mIncomingReward->mDay);
        engine::Preferences::SetString(kIncomingGroup, mIncomingReward->mABgroup);
        engine::Preferences::SetString(kIncomingLink, mIncomingReward->mDeepLink);
    } else {
        // With nothing pending the keys are removed, so LoadPendingRewards does not bring a
        // collected reward back.
        for (const char* key : {kIncomingGame, kIncomingDay, kIncomingGroup, kIncomingLink}) {
            engine::Preferences::DeleteKey(key);
        }
    }
    engine::Preferences::Save();
}

// Answers whether the pending reward can be offered and opens nothing itself.
bool XpromoManager::TryDisplayIncomingRewardPopup() {
    if (!mIncomingReward) return false;
    if (IsIncomingRewardAlreadyGiven(mIncomingReward->mDay)) {
        // Drops the copy in memory only; the stored keys go with the next SavePendingRewards.
        mIncomingReward.reset();
        return false;
    }
    const auto game = mRewardsByGame.find(mIncomingReward->mGame);
    // A game, group or day without a definition keeps the reward pending, as a later configuration
    // may define it.
    if (game == mRewardsByGame.end()) return false;
    const auto group = game->second.find(mIncomingReward->mABgroup);
    return group != game->second.end() && group->second.contains(mIncomingReward->mDay);
}

// The key includes the experiment, so a new one starts with no days given. It is meaningful only
// after the settings have been read.
std::string XpromoManager::GivenDayKey() const { return Concat("xPromo.exp.", mExperiment, ".day"); }

bool XpromoManager::IsIncomingRewardAlreadyGiven(int day) const {
    // Only the highest given day is stored: once day 3 is given, days 1 and 2 count as given too.
    return engine::Preferences::GetInt(GivenDayKey()) >= day;
}

void XpromoManager::SetIncomingRewardAsGiven() {
    if (!mIncomingReward) return;
    engine::Preferences::SetInt(GivenDayKey(),
                                std::max(engine::Preferences::GetInt(GivenDayKey()), mIncomingReward->mDay));
    mIncomingReward.reset();
    // With the reward cleared, this deletes its keys, and the save at its end also writes out the
    // day recorded above.
    SavePendingRewards();
}

// The promotion's screens call this on each press; it keeps its figures to itself.
void XpromoManager::AnalyticsUIButtonPressed(std::string_view /*buttonName*/) const {
    [[maybe_unused]] const int64_t days = (LocalSecondsSince1970(DateTime::Now()) - mFirstDayStamp) / kSecondsPerDay;
}
