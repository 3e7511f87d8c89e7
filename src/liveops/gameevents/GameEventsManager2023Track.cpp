/*
 * Moves the event's track during play: collected points are credited against a cap set by
 * mSegmentIndex, and UnlockReward raises that cap by moving the index on. Both then broadcast
 * EVENT_UPDATE_GAME_EVENT_UI, after the fields are written, so that listeners can read the new
 * values. An unlock also raises WasRewardedThisRun, which TryDisplayGreenGameJam turns into one
 * showing of the rewards popup. The rest derives bar fractions, token counts and analytics figures
 * from the same state.
 */
#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Format.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "liveops/gameevents/GameEventsManager2023.h"
#include "liveops/gameevents/GameTriggersManager.h"
#include "liveops/gameevents/Popup_GGJamRewards_2023.h"
#include "run/state/GameLogic.h"
#include "shop/inventory/Inventory.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr std::string_view kJam2023Mode = "daz23_mode";
constexpr std::string_view kHalloweenMode = "halloween";
constexpr std::string_view kJam2023Event = "GGJam2023";

}  // namespace

void GameEventsManager2023::OnGameRunStart() {
    if (!IsActive()) return;
    EventPointsCollectedCurrentRun = 0;
    ++GameRunsDone;
}

void GameEventsManager2023::UnlockReward(int32_t rewardIndex) {
    if (rewardIndex >= 0 && static_cast<size_t>(rewardIndex) < mRewards.size() &&
        mRewards[rewardIndex]->mState == Reward::EState::Locked) {
        mRewards[rewardIndex]->mState = Reward::EState::Ready;
        WasRewardedThisRun = true;
    }
    // The segment moves on even when the index names no reward or one that is no longer Locked;
    // each call raises the cap for points by one segment.
    ++mSegmentIndex;
    GameTriggersManager::Instance()->BroadCast(GameTriggersManager::EVENT_UPDATE_GAME_EVENT_UI);
}

float GameEventsManager2023::GetProgress() const {
    return static_cast<float>(TotalEventPointsCollected) / static_cast<float>(TotalEventPointsToCollect);
}

float GameEventsManager2023::GetBarProgress() const {
    return UseSegmentedFillBar ? GetProgress() : GetPartialProgressBar();
}

float GameEventsManager2023::GetPartialProgressBar() const {
    // With 250 points per segment, segment 2 and 600 points collected, 500 are done and the bar
    // stands at 100 / 250 = 0.4. The 64-bit product cannot overflow.
    const int64_t done = static_cast<int64_t>(mSegmentIndex) * EventPointsPerSegment;
    return static_cast<float>(TotalEventPointsCollected - done) / static_cast<float>(EventPointsPerSegment);
}

void GameEventsManager2023::OnEventPointsCollected(int32_t amount) {
    const int64_t collected = TotalEventPointsCollected;
    int64_t added = 0;
    if (collected >= TotalEventPointsToCollect) {
        added = 0;
    } else if (collected + amount > TotalEventPointsToCollect) {
        // Past the end only the rest is credited: at 990 of 1000, an amount of 20 adds 10.
        added = TotalEventPointsToCollect - collected;
    } else {
        // With 250 per segment, segment 0 and 240 collected, the cap is 250 and an amount of 30
        // adds 10.
        const int64_t cap = static_cast<int64_t>(EventPointsPerSegment) * (mSegmentIndex + 1);
        // The lower bound of 0 keeps points from being taken away when the total already lies
        // above the cap.
        added = collected + amount < cap ? amount : std::max<int64_t>(cap - collected, 0);
    }
    TotalEventPointsCollected += static_cast<int32_t>(added);
    EventPointsCollectedCurrentRun += static_cast<int32_t>(added);
    GameTriggersManager::Instance()->BroadCast(GameTriggersManager::EVENT_UPDATE_GAME_EVENT_UI);
}

bool GameEventsManager2023::TryDisplayGreenGameJam() {
    if (TarvoAnalytics::m_GameLoopCount < mMinRunsToActivate || !Enabled() || !WasRewardedThisRun) return false;
    OpenPopupGreenGameJam();
    // Several unlocks since the last showing share this one popup.
    WasRewardedThisRun = false;
    return true;
}

void GameEventsManager2023::OpenPopupGreenGameJam() {
    // Every mode but Halloween gets the jam's popup; both kinds are looked up as the same class.
    const EPopupType kind =
        GameMode == kHalloweenMode ? EPopupType::GGJamRewards_Halloween : EPopupType::GGJamRewards_2023;
    const Handle<Popup_GGJamRewards_2023> popup = PopupManager::Instance()->GetPopup<Popup_GGJamRewards_2023>(kind);
    if (!popup) return;
    popup->Setup();
    popup->ShowPopup();
}

void GameEventsManager2023::SendAnalyticsButtonPressed(int32_t mode) {
    const bool play = mode == ANALYTICS_MODE_PLAY;
    const char* button = GameMode == kJam2023Mode ? (play ? "daz23_Play" : "daz23_Button")
                                                  : (play ? "halloween_Play" : "halloween_Button");
    TarvoAnalytics::ReportUIButtonClick(button, "main_menu");
}

void GameEventsManager2023::SendGiveRerwardMetrics(const std::string& sku, int32_t amount, bool mainRewardUsed) {
    const Ref<Inventory::Item> item =
        Rozu::_Instance ? Rozu::_Instance->_InventoryManager->TheInventory()->FindItemByName(sku) : nullptr;
    if (GameProgress::IsRewardSkuAnItem(sku) && item) {
        const bool jam = GameMode == kJam2023Event;
        TarvoAnalytics::ReportVirtualGoodEarned(amount, sku, jam ? "daz23_event" : "halloween_event",
                                                EnumName(item->m_ItemType), item->m_quantity,
                                                jam ? "GGJam2023" : "halloween");
    }
    // The fourth figure is the number of runs outside the event since it started: 30 runs done, a
    // start at 20 and 4 event runs give 6.
    TarvoAnalytics::ReportDAZRewardsCollected(
        0, sku, amount, TarvoAnalytics::m_GameLoopDone - StartedAtRun - GameRunsDone, GameRunsDone, !mainRewardUsed);
}

void GameEventsManager2023::SetTrackingData(ValueMap& params) {
    params.insert_or_assign("daz23GameLoop", GameRunsDone);
    params.insert_or_assign("nbDaz23PointCurrentRun", EventPointsCollectedCurrentRun);
    params.insert_or_assign("nbDaz23PointTotal", TotalEventPointsCollected);
    params.insert_or_assign("tokens", GetTipsTokensCollected());
}

void GameEventsManager2023::OnNewStateActivated(const std::string& stepName, const std::string& actionName) {
    if (!IsActive()) return;
    const std::string key = Concat("DAZ23.", mEventId, ".", stepName, ".", actionName);
    if (Preferences::GetInt(key) != 0) return;
    const int stored = Preferences::GetInt(kTimeSpentKey);
    // Time played so far, with the current run's; its distance from the stored value is the time
    // since the previous milestone, whichever step that was.
    const int now = TarvoAnalytics::m_TimeSpentInGame + static_cast<int>(GameLogic::GameTime);
    TarvoAnalytics::ReportDAZ23EventMilestone(mEventId, stepName, actionName, std::abs(now - stored));
    Preferences::SetInt(kTimeSpentKey, now);
    // Marks this step of this event as reported; the event id in the key lets another event report
    // a step of the same name.
    Preferences::SetInt(key, 1);
    Preferences::Save();
}

int32_t GameEventsManager2023::GetTipsTokensFoundToBeRewarded() const {
    if (!mTipsTokens) return 0;
    return static_cast<int32_t>(std::ranges::count_if(
        *mTipsTokens, [](const Ref<TipToken>& token) { return token->state == TipToken::EState::TokenFound; }));
}

// Counts the rewarded tokens too, unlike the count of those still waiting for their reward.
int32_t GameEventsManager2023::GetTipsTokensCollected() const {
    if (!mTipsTokens) return 0;
    return static_cast<int32_t>(std::ranges::count_if(
        *mTipsTokens, [](const Ref<TipToken>& token) { return token->state != TipToken::EState::TokenNotFound; }));
}

Handle<GameObject> GameEventsManager2023::GetEventTipPrefab() const {
    if (mEventTipTokePrefabName.empty()) return nullptr;
    return Resources::Load<GameObject>(std::string(kTipTokenFolder) + mEventTipTokePrefabName);
}

Ref<GameEventsManager2023::Reward> GameEventsManager2023::GetNextReward() const {
    // Null once the index has passed the last reward, so callers have to check.
    return mSegmentIndex >= 0 && static_cast<size_t>(mSegmentIndex) < mRewards.size() ? mRewards[mSegmentIndex]
                                                                                      : nullptr;
}
