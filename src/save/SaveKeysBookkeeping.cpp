/*
 * Builds the save steps for settings, dates, flags, social scores, analytics and account state.
 * Building a list does not touch the save: the write halves run during a generate, the read halves
 * during an apply. Many steps hold a reference to a live field, which must therefore outlive them.
 * Where the stored value differs from the field, as with the run count and the session number, the
 * two halves are spelled out separately. CountOpenTime is not a step; it updates a running total,
 * so it has to run before the step that writes that total.
 */
#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/AnalyticsContext.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "app/localization/Localization.h"
#include "app/progress/BizLogic.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Format.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/tasks/TaskExtensions.h"
#include "frontend/churn/ChurnRewardsManager.h"
#include "frontend/levelup/InstantlyLevelUpSharkManager.h"
#include "run/input/InputManager.h"
#include "run/state/GameLogic.h"
#include "save/PersistenceManager.h"
#include "save/SaveKeys.h"
#include "services/server/TarvoServer.h"
#include "services/social/SocialFeatures.h"

namespace SaveKeys {
namespace {

using namespace GameProgress::BizLogic;
using namespace Tarvo::BuildPlatform;
using Manager = PersistenceManager;

bool IsMainStore() { return !IsAmazon() && !IsCloudGaming(); }

void ReadLanguage() {
    const std::string language = Save::GetString("CurrentLanguage");
    // The apply does not wait for the language to be set, so later steps cannot count on it being
    // in place.
    FireAndForget(Localization::instance()->SetLanguageAsync(language.empty() ? "Simplified Chinese" : language));
}

void ReadTilt() {
    if (IsStandalone()) return;
    InputManager& input = *InputManager::Instance();
    // The saved choice is remembered either way, but only true acts on the input. A saved false
    // does not switch off a tilt control that is already on.
    input.m_tiltFromPersistence = Save::GetBoolean("IsTilt", false);
    if (input.m_tiltFromPersistence) input.SetTiltEnabled(true);
}

// The steps keep references to the four figures, so the tables behind them must not be resized
// before the steps have run. PutFigures writes the same four keys by hand; a suffix changed in one
// place must be changed in the other, or the figure is lost on loading.
Step SharkFigures(const std::string& prefix, int& time, int64_t& score, int& coins, int& gems) {
    return Together({Key(prefix + ".Time", time), Key(prefix + ".Score", score), Key(prefix + ".CoinsCollected", coins),
                     Key(prefix + ".GemsCollected", gems)});
}

void PutFigures(const std::string& prefix, int time, int64_t score, int coins, int gems) {
    Put(prefix + ".Time", time);
    Put(prefix + ".Score", score);
    Put(prefix + ".CoinsCollected", coins);
    Put(prefix + ".GemsCollected", gems);
}

}  // namespace

Step Language() {
    return {[] { Put("CurrentLanguage", Localization::instance()->CurrentLanguage()); }, ReadLanguage};
}

Steps SoundAndTilt() {
    return {{[] { Put("IsSoundMuted", Rozu::_Instance->_SoundPlayer->IsSoundMuted()); },
             [] { Rozu::_Instance->_SoundPlayer->SetIsSoundMuted(Save::GetBoolean("IsSoundMuted", false)); }},
            {[] { Put("IsTilt", InputManager::Instance()->CurrentControlMethod == ControlMethod::tilt); }, ReadTilt}};
}

Steps DaysAndDailyReward() {
    // The write half stores the current moment rather than m_lastSaved, and leaves that field
    // alone. Only the read half of Key is used. Its fallback is the time at which this list was
    // built, not that at which the step runs. LastPlayed below works the same way with today's
    // date.
    return {{[] { Put("LastSaved", DateTime::Now()); }, Key("LastSaved", m_lastSaved, DateTime::Now()).read},
            {[] { Put("LastPlayed", DateTime::Today()); }, PastDay("LastPlayed", m_lastPlayed, DateTime::Today()).read},
            // A future day is clamped by the daily reward itself, against the regional clock once it is known.
            Key("DailyRewardLastCollected", m_dailyRewardLastCollected, DateTime::MinValue()),
            PastDay("FirstGame", m_firstGame, DateTime::Today()),
            Key("LastIAPDone", m_lastIAPDone),
            Key("DailyRewardCounter", DailyRewardCounter),
            Key("DailyRewardTotalConsecutiveDays", DailyRewardTotalConsecutiveDays)};
}

Steps FlagsAndProvenance() {
    // Key resets a field to its default when the save lacks the key. KeyOrCurrent, used for the
    // provenance, falls back to the value that the field had when this list was built.
    Steps steps{Key("ControlsDevadaShown", ControlsDevadaShown),
                Key("ControlsDAZShown", ControlsDAZShown),
                Together(RateMe()),
                Key("EvolveScreenVisits", m_evolveScreenVisits),
                Key("FacebookLikePrompts", m_facebookLikePrompts),
                Key("TwitterFollowPrompts", m_twitterFollowPrompts),
                Key("HasEverUnlockedDodovLab", m_hasEverUnlockedDodovLab),
                Key("SpecialSharkLabAlert", SpecialSharkLabAlert),
                Key("FrameRateAt60fps", m_frameRateAt60fps),
                Key("FrameRateChanged", m_frameRateChanged),
                KeyOrCurrent("PersistenceCreationBy", Manager::mPersistenceCreationBy),
                KeyOrCurrent("PersistenceCreationVersion", Manager::mPersistenceCreationVersion),
                KeyOrCurrent("PersistenceCreationDate", Manager::mPersistenceCreationDate),
                KeyOrCurrent("PersistenceSavedBy", Manager::mPersistenceSavedBy)};
    // On other platforms and stores these keys are neither read nor written, so whatever the
    // loaded file holds for them is carried along unchanged.
    if (!IsAndroid() || !IsMainStore()) return steps;
    steps.insert(steps.end(), {KeyOrCurrent("PersistenceClonedDate", Manager::mPersistenceClonedDate),
                               KeyOrCurrent("PersistenceClonedVersion", Manager::mPersistenceClonedVersion),
                               KeyOrCurrent("AndroidGOcloudCheckDone", Manager::mAndroidGOcloudCheckDone),
                               KeyOrCurrent("AndroidGOcloudCloned", Manager::mAndroidGOcloudCloned),
                               KeyOrCurrent("AndroidGOcloudClonedDate", Manager::mAndroidGOcloudClonedDate)});
    return steps;
}

Steps Social() {
    return {Key("TarvoSocial.bestScore", SocialFeatures::m_bestScore),
            Key("TarvoSocial.unpostedScore", SocialFeatures::m_unpostedScore),
            {[] { Put("TarvoSocial.unpostedAchievements", SocialFeatures::GetUnpostedAchievements()); },
             [] { SocialFeatures::SetUnpostedAchievements(Save::GetString("TarvoSocial.unpostedAchievements")); }},
            Key("BizLogic.numHighscoreAchieved", m_numHighscoreAchieved)};
}

// The exchange moves the mark to now, so no stretch is counted twice. With the mark at 100 seconds
// and now at 160, 60 is added; a second call at 160 adds nothing.
void CountOpenTime() {
    using namespace TarvoAnalytics;
    const float now = Time::RealSinceStartup();
    m_TotalAppOpenTime =
        ToInt64(static_cast<double>(m_TotalAppOpenTime) + ToInt(now - std::exchange(m_AppOpenTimeAtLastSave, now)));
}

/// Loading takes every counted run for finished. A run whose coins are not paid yet is left out, or the minute's
/// autosave would keep it from being recovered.
int RunsToSave() {
    using enum FlowManager::EState;
    // Before the flow manager exists, no run can be under way, and LoadingFrontEnd stands for
    // that.
    const auto state = Rozu::_FlowManager ? Rozu::_FlowManager->State : LoadingFrontEnd;
    const bool underWay = state == LoadingGame || (state == InGame && !GameLogic::IsGameOver);
    const int started = TarvoAnalytics::m_GameLoopCount;
    // With 8 runs started and 7 done, a save in mid-run stores 7, so the open run is not loaded as
    // finished. If the game is loading but the new run is not counted yet, both are 8 and 8 is
    // stored: the comparison keeps a finished run from being taken off.
    return underWay && started > TarvoAnalytics::m_GameLoopDone ? started - 1 : started;
}

Steps AnalyticsTotals() {
    using namespace TarvoAnalytics;
    // A missing id is written as null, which takes a Value because a plain string cannot express
    // it.
    const auto writeGuid = [] { Put("TarvoAnalytics.UserGUID", m_UserGUID ? Value(*m_UserGUID) : Value()); };
    const auto writeRuns = [] { Put("TarvoAnalytics.GameLoopCount", RunsToSave()); };
    const auto readRuns = [] { m_GameLoopDone = m_GameLoopCount = Get("TarvoAnalytics.GameLoopCount", 0); };
    // The field itself is not raised, so however often session 4 saves, it writes 5, and the next
    // load starts as session 5. A save without the key gives 1.
    const auto writeNextSession = [] { Put("TarvoAnalytics.SessionNum", ToInt(m_SessionNum + 1.0)); };
    const auto readFunnelTime = [] { m_LastFunnelEventTime = Save::GetInt32("TarvoAnalytics.LastFunnelEventTime", 0); };
    // Without the key the player counts as being in the first-time funnel. Several keys here
    // differ from their fields, as TotalPromoPurchaseCount does from m_TotalOfferPurchaseCount;
    // renaming a key to match would drop the figure from existing saves.
    return {Key("IsFirstTime", m_IsUserInFirstTimeFunnel, true),
            {writeGuid, [] { m_UserGUID = Save::GetString("TarvoAnalytics.UserGUID"); }},
            {writeRuns, readRuns},
            Key("TarvoAnalytics.GameDay", m_GameDay),
            Key("TarvoAnalytics.DaysInARow", m_DaysInARow),
            Key("TarvoAnalytics.TotalAppOpenTime", m_TotalAppOpenTime),
            {Key("TarvoAnalytics.LastFunnelEventTime", m_LastFunnelEventTime).write, readFunnelTime},
            Key("TarvoAnalytics.TotalDollarsPurchased", m_TotalDollarsPurchased),
            Key("TarvoAnalytics.TotalPurchaseCount", m_TotalPurchaseCount),
            Key("TarvoAnalytics.TotalPromoPurchaseCount", m_TotalOfferPurchaseCount),
            Key("TarvoAnalytics.TotalCoinsSpent", m_TotalCoinsSpent),
            Key("TarvoAnalytics.TotalCoinsPurchased", m_TotalCoinsPurchased),
            Key("TarvoAnalytics.TotalGemsSpent", m_TotalGemsSpent),
            Key("TarvoAnalytics.TotalGemsPurchased", m_TotalGemsPurchased),
            Key("TarvoAnalytics.TimeTotal", m_TimeSpentInGame),
            Key("TarvoAnalytics.ScoreTotal", m_ScoreTotal),
            Key("TarvoAnalytics.GemsCollectedTotal", m_GemsCollectedTotal),
            Key("TarvoAnalytics.CoinsCollectedTotal", m_CoinsCollectedTotal),
            Key("TarvoAnalytics.SaveMeUseCount", m_SaveMeUseCount),
            Key("TarvoAnalytics.AreaPortalsEntered", m_AreaPortalsEntered),
            Key("TarvoAnalytics.GamesSinceLastLevelUp", m_GamesSinceLastLevelUp),
            {writeNextSession, Key("TarvoAnalytics.SessionNum", m_SessionNum, 1).read}};
}

Steps AnalyticsTables() {
    using namespace TarvoAnalytics;
    Steps steps;
    for (size_t shark = 0; shark < m_TimeShark.size(); ++shark) {
        // Made only when the step runs, so that building the queue stays well inside a frame.
        const auto keys = [shark] {
            // Level 3 of shark 2 gets keys such as TarvoAnalytics.Shark[2][3].Time, and the
            // shark's own total TarvoAnalytics.Shark[2].Time.
            const std::string prefix = Format("TarvoAnalytics.Shark[{0}]", shark);
            Steps figures{SharkFigures(prefix, m_TimeShark[shark], m_ScoreShark[shark], m_CoinsCollectedShark[shark],
                                       m_GemsCollectedShark[shark])};
            // The time table sets the number of levels, and the other three are indexed without a
            // check, so all four must have the same shape.
            for (size_t level = 0; level < m_TimeSharkLevel[shark].size(); ++level) {
                figures.push_back(SharkFigures(
                    Concat(prefix, "[", level, "]"), m_TimeSharkLevel[shark][level], m_ScoreSharkLevel[shark][level],
                    m_CoinsCollectedSharkLevel[shark][level], m_GemsCollectedSharkLevel[shark][level]));
            }
            return Together(std::move(figures));
        };
        // A save writes the figures straight away: it runs often, and building the keys' steps would cost it most.
        const auto write = [shark] {
            // These names and loops must match those in keys above, since nothing else ties what
            // is written to what is read.
            const std::string prefix = Format("TarvoAnalytics.Shark[{0}]", shark);
            PutFigures(prefix, m_TimeShark[shark], m_ScoreShark[shark], m_CoinsCollectedShark[shark],
                       m_GemsCollectedShark[shark]);
            for (size_t level = 0; level < m_TimeSharkLevel[shark].size(); ++level) {
                PutFigures(Concat(prefix, "[", level, "]"), m_TimeSharkLevel[shark][level],
                           m_ScoreSharkLevel[shark][level], m_CoinsCollectedSharkLevel[shark][level],
                           m_GemsCollectedSharkLevel[shark][level]);
            }
        };
        // One shark with all its levels is one step, so the work between two steps grows with the
        // number of levels. The read half builds its keys, uses them once and drops them.
        steps.push_back({write, [keys] { keys().read(); }});
    }
    for (size_t day = 0; day < m_sessionsPerDay.size(); ++day)
        steps.push_back(Key(Format("TarvoAnalytics.SessionsOnDay{0}", day), m_sessionsPerDay[day]));
    steps.push_back(Key("TarvoAnalytics.BuyNumber", BuyNumber));
    return steps;
}

Steps AgeGate() {
    // There is only a write half: an apply passes these keys by, and the gate's values do not come
    // from this step.
    return {{[] {
        const AgeGateManager& gate = *AgeGateManager::Instance();
        Put("AgeGate_age", gate.GetAge());
        Put("AgeGate_ageSetAt", gate.GetAgeSetAt());
        Put("AgeGate_country", gate.GetCountry());
    }}};
}

Steps PlatformLinks() {
    return {Key("PlatformGooglePlayLinked", Manager::mSocialPlatform_GooglePlay_linked),
            Key("PlatformFacebookLinked", Manager::mSocialPlatform_Facebook_linked),
            Key("PlatformAppleSignInLinked", Manager::mSocialPlatform_AppleSignIn_linked)};
}

Steps AccountAndRecovery(bool toApply) {
    Steps steps;
    if (IsAndroidOrIOS() && IsMainStore()) {
        // The server is looked up while the list is being built, not when a step runs, so it must
        // already exist by then. The same holds for the level-up manager below, whereas the churn
        // step asks for its manager only when it runs.
        steps = {Key("DeleteAccountActive", TarvoServer::Instance()->mDeleteAccountActive),
                 Key("DeleteAccountStartedAt", TarvoServer::Instance()->mDeleteAccountStartedAt)};
    }
    const Step churn{[] { ChurnRewardsManager::Instance()->SavePersistence(); },
                     [] { ChurnRewardsManager::Instance()->LoadPersistence(); }};
    const Step ftueSeen =
        Key("InstantlyLevelUpShark.FtuePopupSeen", MENUS::InstantlyLevelUpSharkManager::Instance()->FtuePopupSeen);
    const Step recovered = KeyOrCurrent("LastGameRunRecovered", m_lastGameRunRecovered);
    steps.push_back(KeyOrCurrent("Metrics_userInCleanGroup", m_userInCleanGroup));
    // Both branches add the same three steps, so the flag changes their order but not the set of
    // keys.
    if (toApply) {
        steps.insert(steps.end(), {churn, ftueSeen, recovered});
    } else {
        steps.insert(steps.end(), {recovered, churn, ftueSeen});
    }
    return steps;
}

Step DevelopmentFault() {
    // No write half exists, so a save does not gain this key from here; it has to be in the loaded
    // document already. In a development build a true value makes the apply throw at this step,
    // and in other builds the key is not even looked up.
    return {nullptr, [] {
                if (IsDevelopment() && Save::GetBoolean("DEV_doException", false))
                    throw Error("Simulated Exception for DEV pourposes");
            }};
}

}  // namespace SaveKeys
