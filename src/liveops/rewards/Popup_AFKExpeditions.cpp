/*
 * Shows the current expeditions as rows and carries each from dispatch through its countdown to
 * the claimed reward. Popup_AFKExpeditions creates the rows, sorts them by state and keeps the
 * reset timer and the tooltip going. A row draws itself from its shared mission object: the
 * details popup starts the mission, a routine or a watched ad brings it to completion, and the
 * claim gives the reward and removes it. Changes to a mission are followed by a save, and after a
 * claim the row asks the list to move the focus on.
 */
#include "liveops/rewards/Popup_AFKExpeditions.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/utilities/UtilValues.h"
#include "liveops/rewards/DailyRewardTiles.h"
#include "liveops/rewards/Popup_AFKExpedition_Details.h"
#include "offers/ads/VideoAdsManager.h"
#include "regional/shell/ZQEAPI.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/popups/Popup_BuyItem.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/ButtonAddOns.h"

namespace {

constexpr float kRowTimerSeconds = 0.5f;
constexpr float kTooltipSeconds = 0.3f;
// Counted from the moment the tooltip starts to grow, so it stands at full size for about 4.7 of
// these 5 seconds.
constexpr float kTooltipShownSeconds = 5;
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerMinute = 60;
constexpr std::string_view kAdTracking = "reduce_adventure_time";

using AFKMission = AFKManager::AFKMission;
using MissionState = AFKMission::EState;
using RewardState = AFKManager::Reward::EState;

AFKManager& ExpeditionsManager() { return *AFKManager::Instance(); }

/// The sku that a screen shows: the main reward while the player lacks it, else the base one.
std::string ShownSku(const AFKManager::Reward& reward) {
    if (reward.mMainRewardSku.empty() || GameProgress::OwnsReward(reward.mMainRewardSku)) return reward.mRewardSku;
    return reward.mMainRewardSku;
}

}  // namespace

REGISTER(AFKExpeditionsMissionView) {
    FIELD(m_stars);
    FIELD(m_duration);
    FIELD(m_progressFill);
    FIELD(m_title);
    FIELD(m_rewardIcon);
    FIELD(m_rewardAmount);
    FIELD(m_buttonDispatch);
    FIELD(m_buttonClaim);
    FIELD(m_buttonAds);
    FIELD(m_buttonAdsText);
    FIELD(m_buttonRewardInfo);
    FIELD(m_colorPerDifficulty);
    FIELD(m_completedColor);
    MESSAGE(OnButton_Dispatch);
    MESSAGE(OnButton_Ads);
    MESSAGE(OnButton_ClaimReward);
    MESSAGE(OnButton_Info);
    MESSAGE(OnButton_GamePad);
}

REGISTER(Popup_AFKExpeditions) {
    FIELD(m_rowTemplate);
    FIELD(m_resetExpeditoinsTimer);
    FIELD(m_tooltip);
    FIELD(m_toolTipText);
    FIELD(m_closeTooltip);
    FIELD(m_expeditionsContainer);
    FIELD(m_noExpeditionsText);
    MESSAGE(OnButton_Info);
    MESSAGE(CloseTooltip);
}

// A row

void AFKExpeditionsMissionView::Setup(const Ref<AFKMission>& mission, const Handle<Popup_AFKExpeditions>& list) {
    mMission = mission;
    m_list = list;
    // Whitens the stars beyond the difficulty and leaves the earlier ones in their own colour:
    // with difficulty 2 and five stars, indexes 2 to 4 turn white.
    for (int index = mission->m_difficulty; index < static_cast<int>(m_stars.size()); ++index) {
        m_stars[index]->SetColor(Color::kWhite);
    }
    m_duration->SetText(mission->GetTimeLeft());
    if (!mission->m_title.empty()) {
        m_title->SetText(Localization::instance()->Get(mission->m_title));
        // Difficulties count from 1 and the colours from 0. A difficulty outside the list leaves
        // the title's colour alone.
        const int colour = mission->m_difficulty - 1;
        if (colour >= 0 && colour < static_cast<int>(m_colorPerDifficulty.size())) {
            m_title->SetFaceColor(m_colorPerDifficulty[colour]);
        }
    }
    // A negative width means it has not been measured yet. It has to be read before the switch
    // below, which resizes the bar; measured later, a shortened bar would pass for the full width.
    if (m_progressWidthMax < 0) m_progressWidthMax = m_progressFill->SizeDelta().x;
    switch (mission->mState) {
        case MissionState::InProgress: SetInProgress(); break;
        case MissionState::Completed: SetCompleted(); break;
        case MissionState::Waiting:
            m_buttonAds->SetActive(false);
            m_buttonClaim->SetActive(false);
            m_buttonDispatch->SetActive(true);
            m_progressFill->SetSizeDelta({0, m_progressFill->SizeDelta().y});
            break;
    }
    ShowReward();
}

void AFKExpeditionsMissionView::ShowReward() {
    // Off by default, and turned on below once there is a shop item to describe.
    m_buttonRewardInfo->SetInteractable(false);
    // An expedition made without a usable reward shows none.
    if (!mMission->mReward) {
        m_rewardIcon->GetGameObject()->SetActive(false);
        m_rewardAmount->SetText("");
        return;
    }
    const AFKManager::Reward& reward = *mMission->mReward;
    const std::string shown = ShownSku(reward);
    if (shown == "Coins" || shown == "Gems") {
        const int currency = static_cast<int>(shown == "Gems" ? ECurrencyType::Gems : ECurrencyType::Coins);
        m_rewardIcon->SetSprite(Atlas::GetCurrencyIconByAmount(reward.mRewardAmount, currency));
        m_rewardAmount->SetText(Format(Localization::instance()->CurrentCultureInfo(), "{0:N0}", reward.mRewardAmount));
        return;
    }
    m_rewardAmount->GetGameObject()->SetActive(false);
    if (GameProgress::IsRewardSkuAnItem(reward.mMainRewardSku)) {
        if (const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(reward.mMainRewardSku)) {
            m_rewardIcon->SetSprite(Atlas::GetShopItem(item));
            m_buttonRewardInfo->SetInteractable(true);
            m_shopItem = item;
            // OnButton_ClaimReward reads this flag to decide which of the two skus it hands to the
            // reward screen.
            mIsMainReward = true;
        }
    }
}

void AFKExpeditionsMissionView::ShowFill() {
    // The bar grows as Progress falls: at 0.25 with a full width of 200 it is 150 wide. Clamping
    // keeps it within 0 and the full width.
    const float share = 1 - Clamp01(mMission->Progress);
    m_progressFill->SetSizeDelta({m_progressWidthMax * share, m_progressFill->SizeDelta().y});
}

// Called for a mission that is already running when the list opens, and again when the details
// popup has just started one.
void AFKExpeditionsMissionView::SetInProgress() {
    ShowFill();
    // The check keeps a row to one timer however often it is put into this state.
    if (!m_timer) m_timer = StartRoutine(RowTimer());
    m_buttonAds->SetActive(VideoAdsManager::Instance()->IsAvailableForThisPlatform());
    m_buttonDispatch->SetActive(false);
    m_buttonClaim->SetActive(false);
    // The skip time is in minutes while the formatter is given seconds, so 30 becomes 1800.
    m_buttonAdsText->SetText(Localization::instance()->Get(
        "FE_POPUP_EXPEDITIONS_BTN_SKIP",
        Util::TimeLeftToString(ExpeditionsManager().GetSkipTime() * kSecondsPerMinute, true, false)));
}

void AFKExpeditionsMissionView::SetCompleted() {
    m_buttonAds->SetActive(false);
    m_buttonDispatch->SetActive(false);
    // The claim button needs a reward that is Ready; a mission without a reward completes with no
    // button at all.
    m_buttonClaim->SetActive(mMission->mReward && mMission->mReward->mState == RewardState::Ready);
    if (const auto fill = m_progressFill->GetComponent<Image>()) fill->SetColor(m_completedColor);
    m_progressFill->SetSizeDelta({m_progressWidthMax, m_progressFill->SizeDelta().y});
    m_duration->SetText(Localization::instance()->Get("FE_POPUP_EXPEDITIONS_PROGRESS_COMPLETED"));
    m_duration->SetOutlineColor(Color::kBlack);
}

// Refreshes the row twice a second and ends itself at completion, so this path reports completion
// once.
Routine AFKExpeditionsMissionView::RowTimer() {
    while (true) {
        co_await RealSeconds(kRowTimerSeconds);
        if (UpdatedView()) {
            ReportDispatch("completed_timer");
            co_return;
        }
    }
}

// Redraws the countdown and returns true when the mission has completed. Both the timer and the ad
// result call it, and each sends its own report on true.
bool AFKExpeditionsMissionView::UpdatedView() {
    m_duration->SetText(mMission->GetTimeLeft());
    ShowFill();
    if (mMission->mState != MissionState::Completed) return false;
    // Ends the timer as well, so a mission finished through an ad is not reported a second time as
    // completed_timer. Clearing m_timer lets SetInProgress start a new one.
    StopAllRoutines();
    m_timer = nullptr;
    SetCompleted();
    return true;
}

void AFKExpeditionsMissionView::ReportDispatch(std::string_view action) const {
    TarvoAnalytics::ReportAFKDispatch(action, mMission->m_sku, std::to_string(ExpeditionsManager().CycleId),
                                      mMission->SaveSelectedSharks());
}

void AFKExpeditionsMissionView::OnButton_Dispatch() {
    const auto popup =
        PopupManager::Instance()->GetPopup<Popup_AFKExpedition_Details>(EPopupType::AFKExpedition_Detail);
    // The popup is filled before it is shown, and works on this row's own mission object.
    popup->Setup(mMission);
    popup->ShowPopup({this, [this](ECloseAction action) {
                          // Closing in another way leaves the mission waiting, so the row stays as
                          // it is.
                          if (action == ECloseAction::AcceptButton) SetInProgress();
                      }});
}

void AFKExpeditionsMissionView::OnButton_Ads() {
    // Blocks a second request until OnAdResult clears the flag, so one skip cannot be asked for
    // twice at the same time.
    if (mWaiting) return;
    mWaiting = true;
    GUIRoot::Instance()->SetSpinner(true);
    // Two separate spinner flags are raised here, and OnAdResult has to lower both.
    QRV::ZQEAPI::SetIsSpinnerRunning(true);
    VideoAdsManager::Instance()->ShowAd(AdLocationName::expeditions,
                                        {this, [this](const AdResult& result) { OnAdResult(result.Type); }},
                                        /*forceShow=*/false, std::string(kAdTracking), std::string(kAdTracking));
}

void AFKExpeditionsMissionView::OnAdResult(AdResultType result) {
    // Done first for every result, so the screen is not left under a spinner when the ad fails.
    GUIRoot::Instance()->SetSpinner(false);
    QRV::ZQEAPI::SetIsSpinnerRunning(false);
    if (result == AdResultType::Cancelled) {
        PopupManager::Instance()->OpenShowMessage_PlayVideoAdFailed();
    } else if (result == AdResultType::Success) {
        // Moving the start back brings the end nearer: with a skip of 30 minutes, a start at 10:00
        // becomes 09:30. The length of the mission stays untouched.
        mMission->mStartedTime =
            mMission->mStartedTime.AddSeconds(-ExpeditionsManager().GetSkipTime() * kSecondsPerMinute);
        if (UpdatedView()) ReportDispatch("completed_ad");
        // Saved even when time remains, because the start time has changed either way.
        Rozu::SaveGame();
    }
    mWaiting = false;
}

void AFKExpeditionsMissionView::OnButton_ClaimReward() {
    if (!mMission->mReward || mMission->mReward->mState != RewardState::Ready) return;
    // Hidden before the reward screen opens, so a second press cannot claim again;
    // OnButton_GamePad also checks that this button is active.
    m_buttonClaim->SetActive(false);
    if (const auto own = GetComponent<Button>()) own->SetInteractable(false);
    const AFKManager::Reward& reward = *mMission->mReward;
    const std::string sku = mIsMainReward ? reward.mMainRewardSku : reward.mRewardSku;
    PopupManager::Instance()->OpenRewardInterstitial(sku, reward.mRewardAmount,
                                                     {this, [this] {
                                                          AFKManager& manager = ExpeditionsManager();
                                                          // The reward is given when the reward screen calls
                                                          // back, not at the press. Marking it Given and
                                                          // removing the mission come before the save, so the
                                                          // stored game does not offer it again, and before
                                                          // SelectNextPill, which then passes over this row.
                                                          manager.GiveReward(mMission->mReward);
                                                          mMission->mReward->mState = RewardState::Given;
                                                          manager.RemoveMission(mMission);
                                                          Rozu::SaveGame();
                                                          // The list may have been closed by now, so its
                                                          // handle is tested first.
                                                          if (m_list && IsFocusPlay()) m_list->SelectNextPill();
                                                      }});
}

void AFKExpeditionsMissionView::OnButton_Info() {
    // Set by ShowReward for a main reward found in the shop; other rewards have nothing to open.
    if (!m_shopItem) return;
    const auto popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
    popup->Setup(m_shopItem);
    popup->ShowPopup();
}

// One press on the pad does what the row's visible button would do. The active checks stop it from
// starting an ad where none is offered or claiming a reward twice.
void AFKExpeditionsMissionView::OnButton_GamePad() {
    switch (mMission->mState) {
        case MissionState::Waiting: OnButton_Dispatch(); break;
        case MissionState::InProgress:
            if (m_buttonAds->ActiveSelf()) OnButton_Ads();
            break;
        case MissionState::Completed:
            if (m_buttonClaim->ActiveSelf()) OnButton_ClaimReward();
            break;
    }
}

void AFKExpeditionsMissionView::OnDestroy() {
    // Lets go of a mission whose reward has been given; SelectNextPill skips rows that hold no
    // mission.
    if (mMission && mMission->mReward && mMission->mReward->mState == RewardState::Given) mMission = nullptr;
}

// The list

void Popup_AFKExpeditions::Awake() {
    UIPopup::Awake();
    m_rowTemplate->GetGameObject()->SetActive(false);
    const std::string lasting =
        Util::TimeLeftToString(ExpeditionsManager().GetDaysToRenewMissions() * kSecondsPerDay, true, true);
    m_toolTipText->SetText(Localization::instance()->Get("FE_POPUP_EXPEDITIONS_TIMER_BP_01", lasting) + "\n" +
                           Localization::instance()->Get("FE_POPUP_EXPEDITIONS_TIMER_BP_02"));
    m_tooltip->SetActive(false);
    m_closeTooltip->SetActive(false);
}

void Popup_AFKExpeditions::Setup() {
    const auto& missions = ExpeditionsManager().GetAFKMissions();
    m_noExpeditionsText->SetActive(missions.empty());
    for (const Ref<AFKMission>& mission : missions) {
        const Handle<AFKExpeditionsMissionView> row = Instantiate(m_rowTemplate, m_expeditionsContainer);
        // The template stays inactive, so each copy has to be switched on.
        row->GetGameObject()->SetActive(true);
        row->Setup(mission, this);
        m_expeditions.push_back(row);
    }
    m_canScroll = m_expeditions.size() > 1;
    // Puts rows that can be claimed or are finished first, running ones next and waiting ones
    // last.
    const auto rank = [](const Handle<AFKExpeditionsMissionView>& row) {
        switch (row->mMission->mState) {
            case MissionState::Completed: return 0;
            case MissionState::InProgress: return 1;
            case MissionState::Waiting: return 2;
        }
        return 2;
    };
    // A stable sort keeps the manager's order within a state: waiting A, completed B, running C,
    // completed D becomes B, D, C, A.
    std::ranges::stable_sort(m_expeditions, {}, rank);
    // Sorting the vector does not move anything on screen. Sending the rows to the end one by one
    // gives the container the same order.
    for (const Handle<AFKExpeditionsMissionView>& row : m_expeditions) row->GetTransform()->SetAsLastSibling();
    // The layout is rebuilt now because the width read below has to include the new rows.
    Layout::RebuildNow(m_expeditionsContainer);
    m_viewPort = RectTransform::Require(*m_expeditionsContainer->Parent());
    // A list narrower than its viewport is centred; a wider one keeps its pivot.
    if (m_expeditionsContainer->SizeDelta().x < m_viewPort->LocalRect().width)
        m_expeditionsContainer->SetPivot({0.5f, 0.5f});
    if (!m_expeditions.empty()) FocusDailyRewardButton(m_expeditions.front()->GetGameObject());
    ShowResetTimer();
}

void Popup_AFKExpeditions::ShowResetTimer() {
    // Fractions are cut off, so 59.9 seconds are shown as 59.
    const int seconds = static_cast<int>(std::trunc(ExpeditionsManager().GetTimeLeftResetMissions().TotalSeconds()));
    m_resetExpeditoinsTimer->SetText(ExpeditionsManager().GetTimeLeftResetMissionsText(seconds));
}

void Popup_AFKExpeditions::Update() {
    UIPopup::Update();
    // The base update can destroy the popup, and its labels must not be touched after that.
    if (IsDestroyed()) return;
    ShowResetTimer();
}

void Popup_AFKExpeditions::OnButton_Info() {
    // The tooltip stays active until its closing animation ends, so presses during that time are
    // ignored too and a second delayed call is not started.
    if (m_tooltip->ActiveSelf()) return;
    m_tooltip->SetActive(true);
    // It grows from nothing, so the scale is set to zero before the tween starts.
    m_tooltip->GetTransform()->SetLocalScale({0, 0, 1});
    Tweens::Scale(m_tooltip->GetTransform(), 1.0f, kTooltipSeconds)->SetEase(Ease::InSine);
    // Kept so that closing by hand can cancel it.
    m_closeTooltipCall = Tweens::DelayedCall(kTooltipShownSeconds, {this, &Popup_AFKExpeditions::CloseTooltip});
    m_closeTooltip->SetActive(true);
    TarvoAnalytics::ReportUIButtonClick("expeditions_info", "main_menu");
}

// Reached from the close button or from the delayed call, whichever comes first.
void Popup_AFKExpeditions::CloseTooltip() {
    const Handle<GameObject> tooltip = m_tooltip;
    Tweens::Scale(tooltip->GetTransform(), 0.0f, kTooltipSeconds)
        ->SetEase(Ease::InSine)
        ->OnComplete({this, [tooltip] {
                          // The tooltip is switched off after it has shrunk; doing so at once
                          // would hide the animation. The handle is tested because the object may
                          // be gone by then.
                          if (tooltip) tooltip->SetActive(false);
                      }});
    // Without this, a tooltip closed by hand and opened again could be shut early by the old call.
    if (m_closeTooltipCall) m_closeTooltipCall->Kill();
    m_closeTooltipCall = nullptr;
    m_closeTooltip->SetActive(false);
}

// Focuses the first row that still has something to do: one that is waiting or running, or a
// completed one whose reward is Ready. If there is none, the focus stays where it is.
void Popup_AFKExpeditions::SelectNextPill() {
    for (const Handle<AFKExpeditionsMissionView>& row : m_expeditions) {
        if (!row || !row->mMission) continue;
        const AFKMission& mission = *row->mMission;
        const bool ready = mission.mReward && mission.mReward->mState == RewardState::Ready;
        if (mission.mState != MissionState::Completed || ready) {
            // A reward can still be Ready while its claim is under way; the hidden button shows
            // that, and the row is skipped.
            if (mission.mState == MissionState::Completed && !row->m_buttonClaim->ActiveSelf()) continue;
            FocusDailyRewardButton(row->GetGameObject());
            return;
        }
    }
}
