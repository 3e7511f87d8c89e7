/*
 * Fills a popup that has two layouts over one manager: SetupDAZ prepares a garbage bar with goals,
 * a good-actions bar and one main reward, Setup4Roviz a bar with a marker and a tile per reward.
 * Each setup hides the other's content and starts the self-repeating timer text. Awake fetches the
 * manager the setups read, so it has to run first; without a manager they return at once. After
 * Setup4Roviz, Update counts the last run's garbage up frame by frame, and Update4RovizFillBar
 * redraws bar, markers and tiles from that count.
 */
#include "liveops/jam/Popup_GGJamRewards.h"

#include <cmath>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/platform/Browser.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/utilities/UtilValues.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "liveops/battlepass/BattlePassRewardView.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/jam/HUD_DAZGoal.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/popups/Popup_BuyItem.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/ButtonAddOns.h"
#include "ui/widgets/UIColorFX.h"

REGISTER(Popup_GGJamRewards) {
    FIELD(m_DAZContent);
    FIELD(m_4RovizContent);
    FIELD(m_timerLabel);
    FIELD(m_acceptButton);
    FIELD(m_goalPrefab);
    FIELD(m_garbagefill);
    FIELD(m_goodActionsLabel);
    FIELD(m_goodActionsFill);
    FIELD(m_tokensLabel);
    FIELD(m_rewardImage);
    FIELD(m_rewardLabel);
    FIELD(m_tick);
    FIELD(m_rewardTween);
    FIELD(m_colorFx);
    FIELD(m_progressFill);
    FIELD(m_progressBarRewardsContainer);
    FIELD(m_rewardsContainer);
    FIELD(m_currentAmount);
    FIELD(m_goalThresholdPrefab);
    FIELD(m_4rovizRewardSmallPrefab);
    FIELD(m_4rovizRewardLargePrefab);
    FIELD(m_progressBarFillTotalDuration);
    MESSAGE(OnButton_Play);
    MESSAGE(OnButton_Logo);
    MESSAGE(OnButton_Info);
    MESSAGE(OnButton_RewardInfo);
}

namespace {

void SetScaleX(const Handle<RectTransform>& rect, float x) {
    const Vector3 scale = rect->LocalScale();
    rect->SetLocalScale({x, scale.y, scale.z});
}

// A goal of 0 gives 0 rather than a division by zero. The result isn't capped, so 12 of 10 gives
// 1.2.
float JamShare(float part, float whole) { return whole != 0 ? part / whole : 0; }

}  // namespace

void Popup_GGJamRewards::Awake() {
    UIPopup::Awake();
    CurrencyManager::Instance()->HideUICurrency();
    m_dazManager = GameEventsManagersController::Instance()->GameEventManager.As<DAZManager>();
}

void Popup_GGJamRewards::OnDestroy() {
    if (const Handle<CurrencyManager> currency = CurrencyManager::Instance()) currency->EnableUICurrency();
    UIPopup::OnDestroy();
}

// The shark shown in the main menu counts while that is the current menu, otherwise the root's
// current shark. A locked shark is refused either way; noveltyBars also refuses novelty sharks,
// which Setup4Roviz asks for and SetupDAZ does not.
bool Popup_GGJamRewards::SharkMayPlay(bool noveltyBars) {
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    const Handle<UIMenu_Main> menu = MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>();
    const SharkType shown = menu ? menu->CurrentShark : sharks->currentShark;
    if (sharks->GetStats(shown)->m_progress.playLocked) return false;
    return !noveltyBars || !SharkStats::IsNoveltyShark(shown);
}

void Popup_GGJamRewards::SetupDAZ() {
    if (!m_dazManager) return;
    SetTitle(m_dazManager->GetLocalizedTitle());
    m_maxWidth = m_garbagefill->Width();
    PlaceGoals();
    // The shares multiply the scale the bars already have, so their starting scale stands for a
    // full bar. A second call would shrink them again: at progress 0.5 a scale of 1 becomes 0.5,
    // then 0.25.
    SetScaleX(m_garbagefill, m_garbagefill->LocalScale().x * m_dazManager->GetBarProgress());
    SetScaleX(m_goodActionsFill,
              m_goodActionsFill->LocalScale().x * JamShare(static_cast<float>(m_dazManager->GoodActionsDone),
                                                           static_cast<float>(m_dazManager->GoodActionsToDo)));
    m_goodActionsLabel->SetText(Concat(m_dazManager->GoodActionsDone, "/", m_dazManager->GoodActionsToDo));
    m_tokensLabel->SetText(ToText(m_dazManager->CurrentTokensAmount));
    ShowMainReward();
    UpdateTimer();
    const auto& rewards = m_dazManager->GetRewards();
    if (rewards && !rewards->empty() && rewards->front()->mState == Reward::EState::Given)
        ShowRewardGiven();
    else
        m_tick->SetActive(false);
    if (!SharkMayPlay(false)) m_acceptButton->SetInteractable(false);
    m_4RovizContent->SetActive(false);
}

void Popup_GGJamRewards::PlaceGoals() {
    const int segments = m_dazManager->GarbageSegmentsGoal;
    for (int index = 0; index < segments; ++index) HUD_DAZGoal::PlaceAlong(m_goalPrefab, index, segments, m_maxWidth);
    DestroyImmediate(m_goalPrefab);
}

// Only the first reward is shown. With no reward or an unknown SKU m_shopItem is left empty, and
// OnButton_RewardInfo then does nothing.
void Popup_GGJamRewards::ShowMainReward() {
    const auto& rewards = m_dazManager->GetRewards();
    if (!rewards || rewards->empty()) return;
    m_shopItem = Rozu::_Instance->_ShopManager->GetItemFromName(rewards->front()->mMainRewardSku);
    if (!m_shopItem) return;
    m_rewardImage->SetSprite(Atlas::GetShopItem(m_shopItem));
    m_rewardLabel->SetText(m_shopItem->LocalisedName());
}

void Popup_GGJamRewards::ShowRewardGiven() {
    m_tick->SetActive(true);
    if (m_rewardTween) m_rewardTween->Pause();
    m_colorFx->SetContrast(kGivenContrast);
    m_colorFx->SetBrightness(kGivenBrightness);
}

void Popup_GGJamRewards::UpdateTimer() {
    if (!m_dazManager) return;
    // The clamp comes before the cast because a double outside int's range has no defined
    // conversion. Time that has run out shows as 0, and the wait below re-arms the method even
    // then.
    const int seconds = static_cast<int>(std::clamp<double>(m_dazManager->GetTimeLeft().TotalSeconds(), 0, INT32_MAX));
    m_timerLabel->SetText(Util::TimeLeftToString(seconds));
    Rozu::Wait(1, {this, &Popup_GGJamRewards::UpdateTimer});
}

// Whole-number division drops the remainder: 100 over 3 rewards gives 33. It reads m_rewards, so
// Setup4Roviz has to fill that list before it asks.
int Popup_GGJamRewards::GarbagePerReward() const {
    return m_rewards.empty() ? 0 : m_dazManager->TotalGarbageToCollect / static_cast<int>(m_rewards.size());
}

void Popup_GGJamRewards::Setup4Roviz() {
    if (!m_dazManager) return;
    m_4rovizRewardViews.clear();
    SetTitle(m_dazManager->GetLocalizedTitle());
    m_maxWidth = m_progressFill->Width();
    m_playIncrement = m_dazManager->GarbageCollectedCurrentRun > 0;
    m_rewards = m_dazManager->GetRewards().value_or(std::vector<Ref<Reward>>());
    PlaceRewardTiles(GarbagePerReward());
    UpdateTimer();
    DestroyImmediate(m_goalThresholdPrefab);
    m_DAZContent->SetActive(false);

    const int total = m_dazManager->TotalGarbageToCollect;
    const int lastRun = m_dazManager->GarbageCollectedCurrentRun;
    // The count starts from what was there before the last run, so that Update can play the gain.
    // With 1000 to collect, 600 collected and 200 of those in the last run, it starts at 400; a
    // total duration of 5 gives 5 * 200 / 1000 = 1 second and an increment of 200 a second.
    mProgressGarbageCollectedOld = m_dazManager->TotalGarbageCollected - lastRun;
    m_progressBarFillCurrentDuration =
        JamShare(m_progressBarFillTotalDuration * static_cast<float>(lastRun), static_cast<float>(total));
    m_progressBarFillIncrement =
        m_progressBarFillCurrentDuration > 0
            ? static_cast<int>(std::ceil(static_cast<float>(lastRun) / m_progressBarFillCurrentDuration))
            : 0;
    // Update redraws only while a gain is playing, so this call draws the starting state, which is
    // also the final one when there is no gain.
    Update4RovizFillBar();
    if (!SharkMayPlay(true) || !m_dazManager->IsPlayButtonAvailable()) {
        m_acceptButton->SetInteractable(false);
        if (const Handle<ButtonAddOns> look = m_acceptButton->GetComponent<ButtonAddOns>()) look->RenderAs_Disabled();
    }
}

void Popup_GGJamRewards::PlaceRewardTiles(int garbagePerReward) {
    const int count = static_cast<int>(m_rewards.size());
    const int total = m_dazManager->TotalGarbageToCollect;
    const Handle<Camera> camera = GUIRoot::Instance()->m_uiCamera;
    // An aspect of 1.33 rounds to 1 and counts as square; 1.5 and 1.78 round to 2. On a square
    // view the last tile uses the small prefab like the others.
    const bool square = camera && std::nearbyint(camera->Aspect()) == 1;  // halves go to the even one
    for (int index = 0; index < count; ++index) {
        const bool last = index == count - 1;
        // The last marker takes the total itself, which absorbs the division's remainder: 100 over
        // 3 rewards is labelled 33, 66 and 100.
        const int value = last ? total : std::min(garbagePerReward * (index + 1), total);
        // Positions are measured from the bar's middle. A width of 300 with 3 rewards gives -50,
        // 50 and 150, so the last marker sits half a width to the right, at the bar's end.
        const float x = m_maxWidth / static_cast<float>(count) * static_cast<float>(index + 1) - m_maxWidth * 0.5f;
        const Handle<GameObject> marker = Instantiate(m_goalThresholdPrefab, m_progressBarRewardsContainer);
        marker->SetActive(true);
        // Hidden labels get the number too, because Update4RovizFillBar switches children of the
        // marker on and off.
        for (const Handle<Label>& label : marker->GetTransform()->GetComponentsInChildren<Label>(Inactive::Include))
            label->SetText(ToText(value));
        const Handle<RectTransform> markerRect = RectTransform::Require(*marker);
        markerRect->SetAnchoredPosition({x, markerRect->AnchoredPosition().y});
        m_threshholds.push_back(markerRect);

        const Handle<GameObject> tile =
            Instantiate(last && !square ? m_4rovizRewardLargePrefab : m_4rovizRewardSmallPrefab, m_rewardsContainer);
        tile->SetActive(true);
        RectTransform::Require(*tile)->SetAnchoredPosition({x, 0});
        const Handle<BattlePassRewardView> view = tile->GetComponent<BattlePassRewardView>();
        view->Setup(m_rewards[index], index, false, true);
        m_4rovizRewardViews.push_back(view);
    }
}

void Popup_GGJamRewards::Update() {
    UIPopup::Update();
    if (IsDestroyed() || !m_dazManager || m_state != EState::Running || !m_playIncrement) return;
    // Rounding up and the floor of 1 make the count move on each playing frame, even with an
    // increment of 0. At 200 a second, a frame of 0.016 seconds adds 3.2, rounded up to 4.
    mProgressGarbageCollectedOld +=
        std::max(1, static_cast<int>(std::ceil(Time::Delta() * static_cast<float>(m_progressBarFillIncrement))));
    // The test is strict, so landing exactly on the total plays one more frame before the count is
    // pinned there. The run data is reset at this point and not sooner; a popup closed midway
    // doesn't reach the call.
    if (mProgressGarbageCollectedOld > m_dazManager->TotalGarbageCollected) {
        m_playIncrement = false;
        mProgressGarbageCollectedOld = m_dazManager->TotalGarbageCollected;
        m_dazManager->ResetCurrentRunData();
    }
    Update4RovizFillBar();
}

void Popup_GGJamRewards::Update4RovizFillBar() {
    const int amount = mProgressGarbageCollectedOld;
    const float share = JamShare(static_cast<float>(amount), static_cast<float>(m_dazManager->TotalGarbageToCollect));
    SetScaleX(m_progressFill, share);
    m_currentAmount->SetAnchoredPosition({share * m_maxWidth, m_currentAmount->AnchoredPosition().y});
    if (const Handle<Label> label = m_currentAmount->GetComponentInChildren<Label>()) label->SetText(ToText(amount));
    const int perReward = GarbagePerReward();
    const float reachedX = m_currentAmount->Position().x;
    for (size_t index = 0; index < m_rewards.size(); ++index) {
        // A Ready reward is drawn as Locked until the moving count reaches it; the reward's own
        // state isn't touched. With 33 per reward and a count of 50, the first tile shows Ready
        // and the second, due at 66, Locked. Tiles of rewards in other states aren't refreshed
        // here.
        if (m_rewards[index]->mState == Reward::EState::Ready && index < m_4rovizRewardViews.size()) {
            const bool reached = amount >= perReward * static_cast<int>(index + 1);
            m_4rovizRewardViews[index]->Refresh(reached ? Reward::EState::Ready : Reward::EState::Locked);
        }
        if (index >= m_threshholds.size()) continue;
        const bool passed = reachedX >= m_threshholds[index]->Position().x;
        const Handle<Transform> marker = m_threshholds[index]->GetTransform();
        if (const Handle<Transform> reached = marker->Find("ReachedGoalTreshhold"))
            reached->GetGameObject()->SetActive(passed);
        if (const Handle<Transform> notReached = marker->Find("NoReachedGoalTreshhold"))
            notReached->GetGameObject()->SetActive(!passed);
    }
}

void Popup_GGJamRewards::OnButton_Play() { UIMenu_Main::CloseThenPlayEventRun(*this); }

void Popup_GGJamRewards::OnButton_Logo() {
    TarvoAnalytics::ReportUIButtonClick(TarvoAnalytics::EUIButton::mangrove_SignIn, "main_menu");
    if (m_dazManager && m_dazManager->Link) Browser::Open(*m_dazManager->Link);
}

void Popup_GGJamRewards::OnButton_Info() {
    PopupManager::Instance()->OpenPopup(EPopupType::DAZ_Info);
    TarvoAnalytics::ReportUIButtonClick(TarvoAnalytics::EUIButton::mangrove_Info, "main_menu");
}

void Popup_GGJamRewards::OnButton_RewardInfo() {
    if (!m_shopItem) return;
    const Handle<Popup_BuyItem> popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
    if (!popup) return;
    popup->Setup(m_shopItem, nullptr, true);
    popup->ShowPopup();
}
