/*
 * Turns a jam event's progress into a saved record and back, and settles what the player gets when
 * a run ends. Two save formats, CN and Tarvo, share the counters of SavedRoad and differ in the
 * states that they add. Both file their entry under mEventId, so a record of another event reads
 * as empty. Loading fills reward lists that must already exist, so LoadCN only keeps the raw
 * record until the remote config is in. At a run's end OnGameRunEndTarvo can make the first reward
 * Ready, and TryDisplayGreenGameJamTarvo offers it.
 */
#include <algorithm>
#include <cmath>

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/data/TypedReads.h"
#include "app/localization/Localization.h"
#include "engine/core/Culture.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/jam/Popup_GGJamRewards.h"
#include "ui/framework/PopupManager.h"

namespace {

using JamEState = DAZManager::EventReward::EState;

/// The entry of the event in a saved record; an empty map when there is none.
Value JamSavedEntry(const Value& record, const std::string& eventId) {
    const Value* found = record.IsMap() ? record.Find(eventId) : nullptr;
    return found && found->IsMap() ? *found : Value::NewMap();
}

// Keys join the prefix, a word and the tier's position: the first tier under IAPReward is stored
// as IAPRewardGiven0 and IAPRewardGivenType0. A tier is known only by its position, so reordering
// the configured tiers moves saved states to other rewards.
void JamSaveTierStates(const Value& entry, std::string_view prefix, const std::vector<DAZManager::Reward>& tiers) {
    for (size_t index = 0; index < tiers.size(); ++index) {
        entry.Set(Concat(prefix, "Given", index), tiers[index].mGiven);
        entry.Set(Concat(prefix, "GivenType", index), tiers[index].mGivenType);
    }
}

// Walks the tiers in memory, not the saved keys: a tier without a saved state becomes not given
// with an empty type, and states saved past the list's end are ignored.
void JamReadTierStates(const Value& entry, std::string_view prefix, std::vector<DAZManager::Reward>& tiers) {
    for (size_t index = 0; index < tiers.size(); ++index) {
        tiers[index].mGiven = GameDataUtils::GetValue(entry, Concat(prefix, "Given", index), false);
        tiers[index].mGivenType = GameDataUtils::GetValue(entry, Concat(prefix, "GivenType", index), std::string());
    }
}

}  // namespace

// ReadPersistenceTarvo looks up the same literal keys, so a key renamed here alone would make its
// value fall back to the default on load.
Value DAZManager::SavedRoad() const {
    return ValueMap{{"GameEventRunsDone", GameRunsDone},
                    {"GameEventStartedAtRun", StartedAtRun},
                    {"TotalGarbageCollected", TotalGarbageCollected},
                    {"GoodActionsDone", GoodActionsDone},
                    {"CurrentTokensAmount", CurrentTokensAmount},
                    {"FinalTokensGot", FinalTokensGot},
                    {"SegmentIndex", mSegmentIndex},
                    {"WorldwideCount", WorldwideCount},
                    {"WorldwideDaysPassed", mWorldWideDaysPassed},
                    {"HasToShowInfo", HasToShowInfoPopup}};
}

Value DAZManager::SaveCN() {
    if (!Enabled()) return {};
    const Value entry = SavedRoad();
    if (mIapRewards) JamSaveTierStates(entry, "IAPReward", *mIapRewards);
    // The level goes in front, so a level "3" gives 3INVADERIAPRewardGiven0 here and
    // 3INVADERRewardGiven0 below, and the two maps do not overwrite each other.
    for (const auto& [level, tiers] : mInvaderIapRewards) JamSaveTierStates(entry, level + "INVADERIAPReward", tiers);
    for (const auto& [level, tiers] : mInvaderRewards) JamSaveTierStates(entry, level + "INVADERReward", tiers);
    if (mRewards_CN) JamSaveTierStates(entry, "Reward", *mRewards_CN);
    // One string holds the whole list and is split again at the bar on load, so a spawner's id
    // must not contain that character.
    entry.Set("GGJamTrashSpawnerCollected", Text::Join("|", mTrashSpawnersCollected));
    return ValueMap{{mEventId, entry}};
}

void DAZManager::LoadCN(const Value& data) {
    mPersistenceData = data;
    if (mRemoteConfigLoaded) GameEventManager::ReadPersistence();
}

void DAZManager::ReadPersistenceCN() {
    if (mPersistenceData.IsNull()) return;
    const Value entry = JamSavedEntry(mPersistenceData, mEventId);
    // Read as a fraction and cut towards zero: a stored 12.9 becomes 12.
    TotalGarbageCollected = static_cast<int>(std::trunc(GameDataUtils::GetValue(entry, "TotalGarbageCollected", 0.0)));
    if (mIapRewards) JamReadTierStates(entry, "IAPReward", *mIapRewards);
    for (auto& [level, tiers] : mInvaderIapRewards) JamReadTierStates(entry, level + "INVADERIAPReward", tiers);
    for (auto& [level, tiers] : mInvaderRewards) JamReadTierStates(entry, level + "INVADERReward", tiers);
    if (mRewards_CN) JamReadTierStates(entry, "Reward", *mRewards_CN);
    const std::string spawners = GameDataUtils::GetValue(entry, "GGJamTrashSpawnerCollected", std::string());
    // An empty string leaves the current list untouched.
    if (!spawners.empty()) mTrashSpawnersCollected = Text::Split(spawners, '|');
}

Value DAZManager::SaveTarvo() {
    if (!Enabled()) return {};
    const Value entry = SavedRoad();
    if (mRewards) {
        for (size_t index = 0; index < mRewards->size(); ++index) {
            entry.Set(Concat("MainSkuUsed", index), (*mRewards)[index]->mMainRewardSkuUsed);
            entry.Set(Concat("RewardState", index), static_cast<int>((*mRewards)[index]->mState));
        }
    }
    // Saved under consecutive indexes from 0, which the loader relies on: it stops at the first
    // missing GoodActionSpawnerName.
    for (size_t index = 0; index < GoodActions.size(); ++index) {
        entry.Set(Concat("GoodActionSpawnerName", index), GoodActions[index]->mSpawnerId);
        entry.Set(Concat("GoodActionGameLoopDone", index), GoodActions[index]->mGameLoopsCount);
    }
    return ValueMap{{mEventId, entry}};
}

void DAZManager::ReadPersistenceTarvo() {
    if (mPersistenceData.IsNull()) {
        // -1 means that no day has been counted yet. A player without a record gets one random
        // step, and the 0 set below keeps a second call from adding another.
        if (mWorldWideDaysPassed == -1) {
            WorldwideCount += Random::Range(mWorldwideRandomMin, std::max(mWorldwideRandomMin, mWorldwideRandomMax));
            mWorldWideDaysPassed = 0;
        }
        return;
    }
    const Value entry = JamSavedEntry(mPersistenceData, mEventId);
    GameRunsDone = GameDataUtils::GetValue(entry, "GameEventRunsDone", 0);
    StartedAtRun = GameDataUtils::GetValue(entry, "GameEventStartedAtRun", 0);
    TotalGarbageCollected = GameDataUtils::GetValue(entry, "TotalGarbageCollected", 0);
    GoodActionsDone = GameDataUtils::GetValue(entry, "GoodActionsDone", 0);
    CurrentTokensAmount = GameDataUtils::GetValue(entry, "CurrentTokensAmount", 0);
    FinalTokensGot = GameDataUtils::GetValue(entry, "FinalTokensGot", 0);
    mSegmentIndex = GameDataUtils::GetValue(entry, "SegmentIndex", 0);
    WorldwideCount = GameDataUtils::GetValue(entry, "WorldwideCount", 0);
    mWorldWideDaysPassed = GameDataUtils::GetValue(entry, "WorldwideDaysPassed", -1);
    HasToShowInfoPopup = GameDataUtils::GetValue(entry, "HasToShowInfo", true);
    if (mRewards) {
        for (size_t index = 0; index < mRewards->size(); ++index) {
            EventReward& reward = *(*mRewards)[index];
            reward.mMainRewardSkuUsed = GameDataUtils::GetValue(entry, Concat("MainSkuUsed", index), false);
            const auto state = static_cast<JamEState>(GameDataUtils::GetValue(entry, Concat("RewardState", index), 0));
            // An integer that names no state becomes Locked instead of staying in mState as an
            // undefined value.
            reward.mState = IsDefined(state) ? state : JamEState::Locked;
        }
    }
    // Cleared first, so reading the record twice does not double the list.
    GoodActions.clear();
    for (size_t index = 0; entry.Contains(Concat("GoodActionSpawnerName", index)); ++index) {
        const Ref<DAZGoodActionData> spot = New<DAZGoodActionData>();
        spot->mSpawnerId = GameDataUtils::GetValue(entry, Concat("GoodActionSpawnerName", index), std::string());
        spot->mGameLoopsCount = GameDataUtils::GetValue(entry, Concat("GoodActionGameLoopDone", index), 0);
        spot->mManager = this;
        if (!spot->mSpawnerId.empty()) GoodActions.push_back(spot);
    }
    // Has to follow the restoring of WorldwideCount and mWorldWideDaysPassed, because it adds to
    // both.
    AdvanceWorldwideCount();
}

void DAZManager::AdvanceWorldwideCount() {
    // Days past the event's end add nothing, and neither does a window that never opened.
    const double window = std::max((mEndDate - mStartDate).TotalDays(), 0.0);
    // Whole days since the start, at most the window: 10.4 days after the start of a 7 day event
    // gives 7, so a counter at 3 gains four steps. A counter at -1 gains one step on day 0. The
    // loop brings the counter up to this number, so a repeat on the same day adds nothing, and a
    // clock set back takes no steps away.
    const int days = static_cast<int>(std::floor(std::min((DateTime::Now() - mStartDate).TotalDays(), window)));
    for (; mWorldWideDaysPassed < days; ++mWorldWideDaysPassed)
        WorldwideCount += Random::Range(mWorldwideRandomMin, std::max(mWorldwideRandomMin, mWorldwideRandomMax));
}

void DAZManager::OnGameRunEndTarvo() {
    if (!GameEventsManagersController::Instance()->IsPlayingGameEvent || mIs4Roviz) return;
    // Only a Locked reward moves on, so one already Given does not become Ready again after a
    // later run. The report below is sent whether or not the goal was met.
    if (GoodActionsDone == GoodActionsToDo && mRewards && !mRewards->empty() &&
        mRewards->front()->mState == EventReward::EState::Locked)
        mRewards->front()->mState = EventReward::EState::Ready;
    TarvoAnalytics::ReportDAZ2GameEnded(mEventId, mStartDate.ToString(DATE_FORMAT, Culture::Invariant()),
                                        mEndDate.ToString(DATE_FORMAT, Culture::Invariant()));
}

bool DAZManager::TryDisplayGreenGameJamTarvo() {
    if (!Enabled() || !mRewards) return false;
    const bool anyReady = std::ranges::any_of(
        *mRewards, [](const Ref<EventReward>& reward) { return reward->mState == EventReward::EState::Ready; });
    // The ocean variant needs garbage from the current run, the other a Ready reward. The offer
    // looks at the first reward alone, so a later Ready one opens the popup without the message.
    if (!(mIs4Roviz ? GarbageCollectedCurrentRun > 0 : anyReady)) return false;
    OpenPopupGreenGameJam();
    if (!mIs4Roviz && !mRewards->empty() && mRewards->front()->mState == EventReward::EState::Ready) OfferFirstReward();
    return true;
}

void DAZManager::OfferFirstReward() {
    const Ref<Localization> texts = Localization::instance();
    const auto onAnswer = [this](ECloseAction action) {
        // Fetched again when the answer comes, since the list or the state may have changed while
        // the message was open. Requiring Ready also stops a second accept from paying twice.
        // Another close action leaves the reward Ready, to be offered again.
        const Ref<EventReward> first = mRewards && !mRewards->empty() ? mRewards->front() : nullptr;
        if (action != ECloseAction::AcceptButton || !first || first->mState != EventReward::EState::Ready) return;
        GiveReward(first, nullptr, 0);
        first->mState = EventReward::EState::Given;
        if (const Handle<Popup_GGJamRewards> road = PopupManager::Instance()->GetCurrentPopup<Popup_GGJamRewards>())
            road->ShowRewardGiven();
        // Comes after the change of state, so that the save can record Given.
        Rozu::SaveGame();
    };
    PopupManager::Instance()->OpenShowMessage(texts->Get("DAZ_REWARD_READY_TITLE"), texts->Get("DAZ_REWARD_READY_BODY"),
                                              {this, onAnswer});
}
