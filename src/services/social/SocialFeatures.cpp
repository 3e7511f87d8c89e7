/*
 * Passes the game's sign-in, leaderboard and achievement requests to the features platform, and
 * keeps in namespace variables what that platform has yet to accept. A boot sign-in ends in
 * OnBootLogin, which sends the waiting score and achievements again. Opening the achievements
 * window first compares the completed missions with the platform's status, queues what is lacking
 * and flushes it; the window is shown from the callback at the end of that chain. Flushes are
 * coroutines that take turns by means of two shared flags.
 */
#include "services/social/SocialFeatures.h"

#include <algorithm>

#include "analytics/consent/AgeGateManager.h"
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/utilities/MyUtils.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "foundation/build/BuildPlatform.h"
#include "frontend/popups/PopupTexts.h"
#include "liveops/missions/MissionAchievementsManager.h"
#include "liveops/missions/NewMission.h"
#include "services/social/AchievementIds.h"
#include "services/social/SocialPlatform.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace SocialFeatures {
namespace {

// ShowLeaderboard and ShowAchievements report nothing back, so the spinner is taken down by time
// instead.
constexpr float kWindowSpinnerSeconds = 3;
constexpr float kFlushQueueWait = 5;  // seconds of game time
constexpr float kPostWait = 1;
constexpr std::string_view kGooglePlaySignedIn = "GOOGLE_PLUS_SIGNED_IN";
constexpr std::string_view kPromptedFirstSignIn = "PROMPTED_FTE_GPG_SIGN_IN";

Ref<SocialPlatform> Platform() { return SocialPlatform::InstanceForFeatures(); }

AgeGateManager::EngineParam AgeGateParamOf(ESocialPlatform platform) {
    using enum AgeGateManager::EngineParam;
    switch (platform) {
        case ESocialPlatform::GooglePlay: return Google;
        case ESocialPlatform::AmazonCircle: return Amazon;
        case ESocialPlatform::AppleGameCenter: return Apple;
        default: return None;
    }
}

void SetSpinner(bool enable) {
    if (const Handle<GUIRoot> gui = GUIRoot::Instance()) gui->SetSpinner(enable);
}

void HideSpinnerLater(bool ignoreTimescale) {
    Rozu::Wait(kWindowSpinnerSeconds, [] { SetSpinner(false); }, ignoreTimescale);
}

// Relies on the order of SharkType: whatever is declared from reef to megalodon counts, and alien
// is added by name. A new value inserted within that range would get achievements too.
bool HasAchievements(SharkType shark) {
    return (shark >= SharkType::reef && shark <= SharkType::megalodon) || shark == SharkType::alien;
}

// Also runs after a failed sign-in. A post that fails then leaves its score or id waiting for a
// later attempt.
void OnBootLogin(Action<bool> callback, bool success) {
    const Ref<SocialPlatform> platform = Platform();
    if (platform->mSocialPlatform == ESocialPlatform::GooglePlay) {
        // Written whatever the outcome, so a player who refused the sign-in is not asked again at
        // the next boot; Auth_InBootTime reads it.
        Preferences::SetInt(kPromptedFirstSignIn, 1);
        Preferences::Save();
    }
    callback(success);
    if (m_unpostedScore > 0) Leaderboard_UpdateScore(m_unpostedScore);
    Achievements_FlushAll();
}

// The refresh comes first so that missions completed since the last flush are sent before the
// window opens.
void ShowAchievementsAfterRefresh(bool ignoreTimescale) {
    RefreshAchievementsCompleted({kNoOwner, [ignoreTimescale] {
                                      Platform()->ShowAchievements();
                                      HideSpinnerLater(ignoreTimescale);
                                  }});
}

}  // namespace

// The callback gets the sign-in state. The early answers bypass OnBootLogin, so they neither set
// the prompt flag nor post anything that waits.
void Auth_InBootTime(Action<bool> callback) {
    if (Tarvo::BuildPlatform::IsEditor()) return callback(true);
    const Ref<SocialPlatform> platform = Platform();
    const auto kind = platform->mSocialPlatform;
    // Asked before IsLogged(), so a child gets false even where the platform already has a
    // session.
    if (AgeGateManager::Instance()->IsUserAChild(AgeGateManager::EngineName::StoreFeature, AgeGateParamOf(kind))) {
        return callback(false);
    }
    if (platform->IsLogged()) return callback(true);

    const bool googlePlay = kind == ESocialPlatform::GooglePlay;
    // On Google Play the two saved flags decide. Signed in = 1: a silent login. Signed in = 0 and
    // prompted = 1: false at once, without a login. Both 0: a visible login, after which
    // OnBootLogin sets prompted to 1. Other platforms always reach Login with silent false.
    const bool silent = googlePlay && Preferences::GetInt(kGooglePlaySignedIn, 0) == 1;
    if (googlePlay && !silent && Preferences::GetInt(kPromptedFirstSignIn, 0) == 1) return callback(false);
    platform->Login({kNoOwner, [callback](bool success) { OnBootLogin(callback, success); }}, silent);
}

void Leaderboard_OpenWindow() {
    // Checked before the spinner goes up, so this return has nothing to take down.
    if (MyUtils::internetReachability() == NetworkReachability::NotReachable) {
        PopupManager::Instance()->OpenShowMessage("", PopupTexts::Localized("MGS_ERROR_NO_INTERNET"));
        return;
    }
    SetSpinner(true);
    if (Platform()->IsLogged()) {
        Platform()->ShowLeaderboard();
        return HideSpinnerLater(true);
    }
    Platform()->Login(
        [](bool success) {
            // No timer has been started on this path, so a failed login has to remove the spinner
            // itself.
            if (!success) return SetSpinner(false);
            Platform()->ShowLeaderboard();
            HideSpinnerLater(true);
        },
        false);
}

void Leaderboard_UpdateScore(int64_t score) {
    // The best score rises whatever becomes of the post. After 800 and then 500, m_bestScore stays
    // 800, while 500 is what the platform is sent.
    m_bestScore = std::max(m_bestScore, score);
    Platform()->PostScore(score, {kNoOwner, [score](bool success) { m_unpostedScore = success ? 0 : score; }});
}

void Achievements_OpenWindow() {
    SetSpinner(true);
    if (Platform()->IsLogged()) return ShowAchievementsAfterRefresh(true);
    Platform()->Login(
        [](bool success) {
            if (!success) return SetSpinner(false);
            ShowAchievementsAfterRefresh(false);
        },
        false);
}

// Each path hands the callback on exactly once: directly when there is nothing to send, otherwise
// through the flush, which calls it after its last post.
void RefreshAchievementsCompleted(Action<> callback) {
    Platform()->ObtainAchievementsStatus(
        {kNoOwner, [callback](SocialPlatform::AchievementsStatus status) {
             // An absent status and an empty one are treated alike: there is nothing to compare
             // with, so no mission is queued.
             if (!status || status->empty()) return callback();
             bool added = false;
             const Handle<MissionAchievementsManager> missions = App::missionAchievementsManager();
             for (const SharkType shark : SharkStats::basicTypes()) {
                 if (!HasAchievements(shark) || !missions) continue;
                 for (const Handle<NewMission>& mission : missions->newMissions.at(static_cast<size_t>(shark))) {
                     if (!mission || mission->Status() != MissionStatus::eCompleted) continue;
                     const auto known = status->find(mission->Name);
                     // Skips a mission only if the platform lists it as done. One listed as false
                     // and one not listed at all are both queued.
                     if (known != status->end() && known->second) continue;
                     Achievements_SetAsCompleted(mission->Name);
                     // Set even if the id was already in the list, so ids left over from a failed
                     // post are tried again as well.
                     added = true;
                 }
             }
             if (!added) return callback();
             Achievements_FlushAll(callback);
         }});
}

// The search keeps an id from being added twice, however often its mission is reported.
void Achievements_SetAsCompleted(const std::string& id) {
    if (std::ranges::find(m_achievementsArray, id) == m_achievementsArray.end()) m_achievementsArray.push_back(id);
}

void Achievements_FlushAll(Action<> callback) {
    if (m_achievementsArray.empty()) return callback();
    Rozu::_Instance->StartRoutine(Achievements_FlushAll_Task(std::move(callback)));
}

// The callback is taken by value so that it lives in the coroutine's frame across the waits.
Routine Achievements_FlushAll_Task(Action<> callback) {
    // A request that finds one waiting already is served by that one: it answers at once, so that a window waiting
    // for it can go on.
    if (mFlushTaskHasQueue) {
        callback();
        co_return;
    }
    // Example: A is posting, B arrives, raises the queue flag and looks again every 5 seconds. C
    // finds the flag and is answered at once. When A ends, the flag stays up until B wakes, so a
    // request in that gap also leaves its ids to B.
    while (mFlushTaskRunning) {
        mFlushTaskHasQueue = true;
        co_await Seconds(kFlushQueueWait);
    }
    // Nothing is awaited between leaving the loop and setting both flags, so no other routine can
    // slip in between.
    mFlushTaskRunning = true;
    mFlushTaskHasQueue = false;

    // A copy, because the callbacks erase from the live list during the loop and new ids may join
    // it during the waits. Ids added meanwhile are left for the next flush.
    const std::vector<std::string> snapshot = m_achievementsArray;
    // Counting from the size down to 1 avoids wrapping an unsigned index below zero: three ids are
    // read at 2, 1 and 0.
    for (size_t left = snapshot.size(); left > 0; --left) {
        const std::string id = snapshot[left - 1];
        // Shared by the routine and the callback, so the flag outlives whichever of them ends
        // first.
        auto posting = std::make_shared<bool>(true);
        // Only a confirmed id leaves the list. The loop moves on after the callback has run, so a
        // platform used here has to answer each post; one that answers within the call causes no
        // wait.
        Platform()->PostAchievement(id, {kNoOwner, [id, posting](bool success) {
                                             if (success) std::erase(m_achievementsArray, id);
                                             *posting = false;
                                         }});
        while (*posting) co_await Seconds(kPostWait);
    }
    // Lowered before the callback, so that a flush requested from inside it can start at once.
    mFlushTaskRunning = false;
    callback();
}

// Replaces the whole list, so ids queued before this call are lost; load the saved text first.
// "a-b" becomes the two ids "a" and "b", which is why an id must not contain the delimiter itself.
void SetUnpostedAchievements(const std::string& ids) {
    if (ids.empty()) return;
    m_achievementsArray = Text::Split(ids, DELIMITER);
    for (std::string& id : m_achievementsArray) id = FixAchievementNameId(id);
}

std::string GetUnpostedAchievements() { return Text::Join(std::string(1, DELIMITER), m_achievementsArray); }

// An id that matches no stored spelling comes back unchanged.
std::string FixAchievementNameId(const std::string& id) {
    for (const auto& [stored, current] : kAchievementIds) {
        if (id == stored) return std::string(current);
    }
    return id;
}

bool DEV_IsPendingToFlush(const std::string& id) {
    return std::ranges::find(m_achievementsArray, id) != m_achievementsArray.end();
}

}  // namespace SocialFeatures
