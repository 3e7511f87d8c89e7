/*
 * Keeps what the yearly events share: settings read from remote configuration, the time window,
 * saved run counters and the granting of rewards. InitGameEvent fills the settings and the event
 * id; saved values are stored below that id, so Load reads them at once only if the configuration
 * is already in. IsActive combines the enabled flag, the player's run count and the window, and a
 * routine polls it to hide the menu button after the end.
 */
#include "liveops/gameevents/GameEventManager.h"

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/config/NestedDictionary.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Culture.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/ZQ.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "ui/framework/MenuManager.h"

namespace {

constexpr std::string_view kRunsDoneKey = "GameEventRunsDone";
constexpr std::string_view kStartedAtRunKey = "GameEventStartedAtRun";

/// A configuration's value of the wrong kind counts as absent.
template <class Read>
auto ReadOr(Read read, decltype(read()) fallback) {
    try {
        return read();
    } catch (const std::exception& error) {
        ZQ::LiveEvents.Log(Concat("Game event: a value of the wrong kind is ignored: ", error.what()));
        return fallback;
    }
}

std::optional<std::string> OptionalText(const NestedDictionary& config, std::string_view key,
                                        std::optional<std::string> fallback) {
    // The fallback covers a missing key or a value of the wrong kind. An empty text that is
    // present is returned as it is.
    if (!config.ContainsKey(key)) return fallback;
    return ReadOr([&] { return std::optional(config.GetString(key)); }, fallback);
}

// Truncation goes toward zero, so -0.9 seconds becomes 0 and -1.0 becomes -1. IsActive tests for
// >= 0 and therefore allows almost a second of slack at both ends.
int64_t WholeSeconds(TimeSpan span) { return static_cast<int64_t>(std::trunc(span.TotalSeconds())); }

}  // namespace

void GameEventManager::InitGameEvent(const Value& config, const Ref<Tarvo::LiveEvent>& liveEvent) {
    // A configuration that is no dictionary is treated as an empty one, so the defaults below
    // apply instead of an exception.
    const NestedDictionary settings = ReadOr([&] { return NestedDictionary(config); }, NestedDictionary());
    // The inner default serves a missing key and the outer one a value of the wrong kind; both
    // keep the current minimum.
    mMinRunsToActivate =
        ReadOr([&] { return settings.GetInt("MinRunsToActivate", mMinRunsToActivate); }, mMinRunsToActivate);
    Link = OptionalText(settings, "PartnerLink", Link);
    SpecialSharksAvailable = ReadOr([&] { return settings.GetBool("SpecialSharkAvailable"); }, false);
    mTidTitle = OptionalText(settings, "TidTitle", std::nullopt);
    mEventPointPrefabName = OptionalText(settings, "EventPointPrefab", std::nullopt);
    HideLeftPanel = ReadOr([&] { return settings.GetBool("HideLeftPanel"); }, false);
    mEventIconPath = OptionalText(settings, "EventIcon", std::nullopt);
    // An empty WorldToLoad in the configuration replaces this default and so selects the normal
    // run scenes.
    WorldToLoad = OptionalText(settings, "WorldToLoad", std::string("World_Mangrove"));
    const std::string hud = OptionalText(settings, "GameEventHUD", std::nullopt).value_or(std::string());
    if (!hud.empty()) mGameEventHUD = Text::Split(hud, ',');
    GameMode = OptionalText(settings, "GameMode", std::string("daz_mode")).value_or(std::string());
    // Without a live event the id and dates stay as they were; with the initial MinValue dates
    // IsActive returns false.
    if (liveEvent) {
        mEventId = liveEvent->EventId();
        const Tarvo::LiveEventsManager* liveEvents = Tarvo::LiveEventsManager::Instance();
        // The window is moved to the device's clock because IsActive and GetTimeLeft compare it
        // with DateTime::Now().
        mStartDate = liveEvents->ServerTimeToClientTime(liveEvent->StartDate());
        mEndDate = liveEvents->ServerTimeToClientTime(liveEvent->EndDate());
    }
    // Set after mEventId, since Load takes this flag to mean that save paths can be built.
    mRemoteConfigLoaded = true;
}

void GameEventManager::ReadPersistence() {
    if (mPersistenceData.IsNull()) return;
    const NestedDictionary saved = ReadOr([&] { return NestedDictionary(mPersistenceData); }, NestedDictionary());
    // For the event id "sea" this reads "sea.GameEventRunsDone". A value of the wrong kind counts
    // as 0.
    GameRunsDone = ReadOr([&] { return saved.GetInt(SavePath(kRunsDoneKey)); }, 0);
    StartedAtRun = ReadOr([&] { return saved.GetInt(SavePath(kStartedAtRunKey)); }, 0);
}

void GameEventManager::OnGameRunEnd() {
    // The window is tested when the run ends, so a run that outlasts the event is not reported.
    if (!IsActive()) return;
    if (!GameEventsManagersController::Instance()->IsPlayingGameEvent) return;
    TarvoAnalytics::ReportDAZ23GameEnded(mEventId, mStartDate.ToString(DATE_FORMAT, Culture::Invariant()),
                                         mEndDate.ToString(DATE_FORMAT, Culture::Invariant()));
}

void GameEventManager::ShowGameEventButton(bool value) {
    const Handle<UIMenu_Main> menu = MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>();
    // Works only while the main menu is the current menu; otherwise the request is dropped and not
    // remembered.
    if (menu) menu->EnableDAZ(value, false);
}

bool GameEventManager::Enabled() const { return mEnabled && TarvoAnalytics::m_GameLoopCount >= mMinRunsToActivate; }

bool GameEventManager::IsActive() const {
    const DateTime now = DateTime::Now();
    // Both ends are measured from the same reading of the clock. Enabled must hold too: with a
    // minimum of 3 runs, a count of 2 keeps the event inactive.
    return Enabled() && WholeSeconds(now - mStartDate) >= 0 && WholeSeconds(mEndDate - now) >= 0;
}

// Negative once the end has passed.
TimeSpan GameEventManager::GetTimeLeft() const { return mEndDate - DateTime::Now(); }

std::string GameEventManager::GetLocalizedTitle() const {
    return Localization::instance()->Get(mTidTitle.value_or(std::string()));
}

std::string GameEventManager::GetEventPointPrefabName() const {
    if (!mEventPointPrefabName || mEventPointPrefabName->empty()) return std::string(kDefaultEventPointPrefab);
    return *mEventPointPrefabName;
}

Ref<Sprite> GameEventManager::GetEventIcon() {
    // Loaded on first request and then kept; while there is still no icon, each call tries again.
    if (!mEventIcon && mEventIconPath && !mEventIconPath->empty())
        mEventIcon = Resources::Load<Sprite>(*mEventIconPath);
    return mEventIcon;
}

void GameEventManager::Load(const Value& data) {
    mPersistenceData = data;
    // If the save arrives before the configuration it is only stored, because the event id is not
    // known yet; ReadPersistence must then be called after InitGameEvent.
    if (mRemoteConfigLoaded) ReadPersistence();
}

void GameEventManager::GiveReward(const Ref<BattlePassEvent::Reward>& reward, Handle<Transform> from,
                                  int32_t /*rewardIndex*/) {
    std::string sku = reward->mRewardSku;
    int amount = reward->mRewardAmount;
    if (BattlePassManager::IsMainSkuReceivable(*reward)) {
        sku = reward->mMainRewardSku;
        // The main sku is granted as a single item, whatever amount the reward carries: a reward
        // of 500 gives 1 main sku, or 500 of the ordinary sku when the main one is not receivable.
        amount = 1;
        // Marked before the metrics call below, which passes this flag on.
        reward->mMainRewardSkuUsed = true;
    }
    GameProgress::ApplyReward(sku, amount, from, true);
    SendGiveRerwardMetrics(sku, amount, reward->mMainRewardSkuUsed);
}

void GameEventManager::StartCheckEventFinished() {
    // Stopping the earlier routine first keeps a repeated call from leaving two checks running.
    mCheckEventFinished.Stop();
    if (Rozu::_Instance) mCheckEventFinished = Rozu::_Instance->StartRoutine(CheckEventFinished());
}

Routine GameEventManager::CheckEventFinished() {
    // mIsActive must be true before the routine starts, or it hides the button straight away. The
    // check that finds the window closed is still followed by one more wait before the button
    // goes.
    while (mIsActive) {
        mIsActive = IsActive();
        co_await Seconds(kFinishedCheckSeconds);
    }
    ShowGameEventButton(false);
}
