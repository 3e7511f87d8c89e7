/*
 * Shows the reward calendar as a row of cards inside a layout, pays the due reward once and counts
 * down to the next. The popup's Setup reads the manager, builds the cards and only then activates
 * the layout, whose OnEnable measures the cards to place the progress bar. Cards finish their
 * labels in their own OnEnable, where they look back at the popup to learn whether they are
 * today's. Claim and advert both pay through GetReward, which starts the tick and later reveals
 * the button that closes the flow.
 */
#include "liveops/rewards/Popup_DailyReward_Screen.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Register.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LineLayout.h"
#include "foundation/utilities/UtilValues.h"
#include "liveops/rewards/DailyReward.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "offers/ads/VideoAdsManager.h"
#include "services/device/PlatformUtils.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/ButtonAddOns.h"

namespace {

constexpr float kScreenTickSeconds = 0.15f;
constexpr float kGotItDelaySeconds = 1.5f;
constexpr float kCountdownSeconds = 1;
constexpr Insets k43ContainerPadding{15, 0, 0, 0};
constexpr float k43ContainerSpacing = -15;
constexpr std::string_view kScreenPopupOrigin = "PopupDailyReward";

// Dereferenced without a test, so the manager must exist before this popup or its layout is used.
DailyRewardManager& CalendarManager() { return *DailyRewardManager::Instance(); }

}  // namespace

REGISTER(ScreenDailyRewardView) {
    FIELD(m_rewardIcon);
    FIELD(m_dayLabel);
    FIELD(m_amountLabel);
    FIELD(m_tick);
    FIELD(m_claimableAspect);
    FIELD(m_claimedAspect);
    FIELD(m_normalPill);
    FIELD(m_tweenClaimable);
}

REGISTER(DailyRewardLayout) {
    FIELD(m_lastDayView);
    FIELD(m_tile);
    FIELD(m_rewardsContainer);
    FIELD(m_adButton);
    FIELD(m_gotItButton);
    FIELD(m_claimButton);
    FIELD(m_x2Label);
    FIELD(m_adsButtonAddOns);
    FIELD(m_description);
    FIELD(m_timeIcon);
    FIELD(m_timerLabel);
    // The bar is optional as a whole: without m_progressBar the placing code returns at once, but
    // with it the fill and the indicator are used untested and must be set too.
    OPTIONAL_FIELD(m_progressBar);
    OPTIONAL_FIELD(m_progressBarFill);
    OPTIONAL_FIELD(m_progressIndicator);
    FIELD(m_changeLayoutFor4_3);
    FIELD(m_bgRect);
    FIELD(m_adButtonTween);
}

REGISTER(Popup_DailyReward_Screen) {
    FIELD(m_layoutA);
    FIELD(m_rewardViewTemplate);
    MESSAGE(OnButton_Claim);
    MESSAGE(OnButton_AdClaim);
    MESSAGE(OnButtonClose);
}

// The tile

void ScreenDailyRewardView::Setup(int index, const Handle<Popup_DailyReward_Screen>& popup) {
    m_popup = popup;
    // The indexes are shared between cards, so the card at index 0 has to be set up first.
    if (index == 0) m_coinsIndex = m_gemsIndex = 0;
    m_reward = CalendarManager().GetReward(index + 1);
    // A day without a reward leaves the card as it was, its day number included.
    if (!m_reward) return;
    m_day = index + 1;
    const DailyRewardLook look = LookOfDailyReward(*m_reward, m_coinsIndex, m_gemsIndex);
    m_rewardIcon->SetSprite(look.icon);
    m_amountLabel->SetText(look.text);
    m_tick->GetGameObject()->SetActive(false);
    m_labelled = false;
    // A card that is already active will not be enabled again by the engine, so the labelling is
    // run by hand. An inactive card does it when it is next enabled.
    if (GetGameObject()->ActiveInHierarchy()) OnEnable();
}

void ScreenDailyRewardView::OnEnable() {
    // BuildTiles activates a clone before calling its Setup, so this can run while the day is
    // still 0; it then waits for the call from Setup. The flag stops the work from being repeated
    // on later enables.
    if (m_labelled || m_day == 0 || !m_popup) return;
    m_labelled = true;
    m_dayLabel->SetText(Localization::instance()->Get("FE_POPUP_DAILYRWD_DAY_PRO", m_day));
    // Relies on the popup having set both fields before it builds its cards.
    if (m_popup->m_dailyRewardActive && m_day == m_popup->m_dayToReward) SetCurrent();
}

void ScreenDailyRewardView::SetCurrent() {
    SetTweensActive(true);
    m_claimableAspect->SetActive(true);
    m_normalPill->SetActive(false);
}

void ScreenDailyRewardView::SetTweensActive(bool active) {
    for (const Handle<TweenAnimation>& tween : m_tweenClaimable) {
        if (active) {
            tween->Play();
        } else {
            // Rewinding puts the card back in its resting pose rather than leaving it stopped
            // partway.
            tween->Pause();
            tween->Rewind();
        }
    }
}

void ScreenDailyRewardView::SetGiven() {
    m_claimedAspect->SetActive(true);
    m_tick->GetGameObject()->SetActive(true);
    m_tick->SetFillAmount(1);
}

void ScreenDailyRewardView::PlayTick() {
    // The claimable look is dropped first, so the tick fills over a still card with its normal
    // pill.
    SetTweensActive(false);
    m_tick->GetGameObject()->SetActive(true);
    m_tick->SetFillAmount(0);
    m_claimableAspect->SetActive(false);
    m_normalPill->SetActive(true);
    time = 0;
    StartRoutine(FillTick());
}

// Fills the tick over 0.15 seconds, holds it full for as long again, and then switches to the
// claimed look, about 0.3 seconds in all.
Routine ScreenDailyRewardView::FillTick() {
    while (time < kScreenTickSeconds) {
        co_await NextFrame();
        time += Time::Delta();
        m_tick->SetFillAmount(Clamp01(time / kScreenTickSeconds));
    }
    co_await Seconds(kScreenTickSeconds);
    SetGiven();
}

// The layout

void DailyRewardLayout::OnEnable() {
    // Laying out runs once only, because a second pass through PlaceProgressBar would clone the
    // day indicators again.
    if (m_laidOut) return;
    m_laidOut = true;
    // The layout has no link to the popup, so it asks the manager for the day itself.
    m_dayToReward = CalendarManager().CalculateDayToReward();
    if (m_changeLayoutFor4_3 && GUIRoot::Instance()->GetAspect() == GUIRoot::EAspect::Aspect_4_3) {
        if (const auto group = m_rewardsContainer->GetComponent<LineLayout>()) {
            group->SetPadding(k43ContainerPadding);
            group->SetSpacing(k43ContainerSpacing);
        }
    }
    if (PlatformUtils::HasMargins()) {
        const auto& margins = PlatformUtils::GetMarginOffsets_LeftRightTopBottom();
        // Moves the left edge out by the left margin and the right edge out by the right one,
        // keeping both heights: margins of 40 give offsets of -40 and 40, so the background
        // reaches under the margins.
        m_bgRect->SetOffsetMin({-static_cast<float>(margins[0]), m_bgRect->OffsetMin().y});
        m_bgRect->SetOffsetMax({static_cast<float>(margins[1]), m_bgRect->OffsetMax().y});
    }
    // The cards' positions are read next, so the row has to be arranged now and not at the next
    // layout pass.
    Layout::RebuildNow(m_rewardsContainer);
    PlaceProgressBar();
    if (m_adButtonTween) m_adButtonTween->Pause();
}

// Stretches the bar from the first card to the last and fills it up to the day to reward. With
// seven cards 100 apart, the width is 600; on day 4 the card at index 3 lies 300 along, so the
// fill is scaled to 0.5.
void DailyRewardLayout::PlaceProgressBar() {
    if (!m_progressBar) return;
    const auto tiles = m_rewardsContainer->Children();
    if (tiles.empty()) return;
    const auto xOf = [this](const Handle<Transform>& tile) {
        // Positions are turned into the space of the bar's parent, because cards and bar may sit
        // under different parents.
        return m_progressBar->Parent()->InverseTransformPoint(tile->Position()).x;
    };
    const float first = xOf(tiles.front());
    const float width = xOf(tiles.back()) - first;
    m_progressBar->SetAnchoredPosition({first, m_progressBar->AnchoredPosition().y});
    m_progressBar->SetSizeDelta({width, m_progressBar->SizeDelta().y});
    // Each card but the last gets a cloned indicator, and the original serves the last. The
    // original is labelled after the loop, since SetDayText may hide its background and later
    // clones would copy that.
    for (size_t index = 0; index + 1 < tiles.size(); ++index) {
        const Handle<RectTransform> copy = Instantiate(m_progressIndicator, m_progressIndicator->Parent());
        copy->SetAnchoredPosition({xOf(tiles[index]) - first, m_progressIndicator->AnchoredPosition().y});
        SetDayText(copy->GetGameObject(), static_cast<int>(index));
    }
    m_progressIndicator->SetAnchoredPosition({width, m_progressIndicator->AnchoredPosition().y});
    SetDayText(m_progressIndicator->GetGameObject(), static_cast<int>(tiles.size()) - 1);
    const int reached = std::clamp(m_dayToReward - 1, 0, static_cast<int>(tiles.size()) - 1);
    // With a single card the width is 0, and the test avoids dividing by it.
    const float share = width > 0 ? (xOf(tiles[reached]) - first) / width : 0;
    m_progressBarFill->SetLocalScale({share, 1, 1});
}

void DailyRewardLayout::SetDayText(const Handle<GameObject>& indicator, int index) {
    for (const Handle<Label>& label : indicator->GetComponentsInChildren<Label>(Inactive::Include)) {
        label->SetText(std::to_string(index + 1));
    }
    // Days up to and including the one to reward lose their background: with m_dayToReward at 3,
    // indicators 1 to 3 do and 4 keeps it.
    if (m_dayToReward >= index + 1) {
        if (const Handle<Transform> background = indicator->GetTransform()->Find("BG")) {
            background->GetGameObject()->SetActive(false);
        }
    }
}

void DailyRewardLayout::SetTitle(const std::string& text) { m_tile->SetText(text); }

void DailyRewardLayout::EnableAdButton(bool enable) {
    EnableDailyRewardAdButton(m_adsButtonAddOns, m_adButtonTween, enable);
}

// The popup

void Popup_DailyReward_Screen::Setup() {
    DailyRewardManager& manager = CalendarManager();
    m_textAvailableIn = Localization::instance()->Get("TID_TROPHYROAD_NEXT_AVAILABLE");
    m_currentLayout = m_layoutA;
    manager.mRewardedShark = SharkType{-1};
    m_claimed = false;
    m_rewardAmount = 0;
    // The state, day and count are all read before BuildTiles, because the cards use them while
    // they are being set up.
    m_dailyRewardActive = manager.CalculateDailyRewardDaysPassed() > 0;
    m_dayToReward = manager.CalculateDayToReward();
    m_currentReward = manager.GetReward(m_dayToReward);
    m_rewardsCount = manager.GetTotalDays();
    BuildTiles();
    DailyRewardLayout& layout = *m_currentLayout;
    layout.SetTitle(Localization::instance()->Get("FE_POPUP_DAILYRWD_TITLE"));
    mMultiplyEarnedCoinsResult = m_adOffer.Setup(layout.m_adButton, layout.m_x2Label);
    m_doubleAvailable = m_currentReward && m_currentReward->x2Available;
    if (m_dailyRewardActive) {
        // A day outside the row leaves m_currentRewardView empty, as ClearTiles set it; GetReward
        // then pays without an anchor and plays no tick.
        if (m_dayToReward >= 1 && m_dayToReward <= static_cast<int>(m_rewardsViews.size())) {
            m_currentRewardView = m_rewardsViews[m_dayToReward - 1];
        }
        layout.m_gotItButton->SetActive(false);
        if (!m_doubleAvailable) {
            layout.m_adButton->SetActive(false);
            layout.m_x2Label->SetActive(false);
            // Replaces the advert offer's own result, since this reward cannot be doubled.
            mMultiplyEarnedCoinsResult = TarvoAnalytics::EMultiplyEarnedCoinsResult::RewardWithoutAdSupport;
        }
        FocusDailyRewardButton(layout.m_claimButton);
    } else {
        layout.m_adButton->SetActive(false);
        layout.m_claimButton->SetActive(false);
        layout.m_gotItButton->SetActive(true);
        FocusDailyRewardButton(layout.m_gotItButton);
        m_countdown = StartRoutine(Countdown());
    }
    // Must follow BuildTiles: the layout measures its cards the first time it is enabled, and
    // cards that were inactive write their labels then.
    layout.GetGameObject()->SetActive(true);
    layout.m_description->SetActive(false);
    layout.m_timeIcon->SetActive(false);
    layout.m_timerLabel->GetGameObject()->SetActive(false);
    TarvoAnalytics::ReportDailyRewardPopup("open", m_dailyRewardActive, m_doubleAvailable, kScreenPopupOrigin);
}

void Popup_DailyReward_Screen::ClearTiles() {
    for (const Handle<ScreenDailyRewardView>& view : m_rewardsViews) {
        // The last-day card belongs to the layout and is reused, so only the clones are destroyed.
        if (view && view != m_currentLayout->m_lastDayView) Destroy(view->GetGameObject());
    }
    m_rewardsViews.clear();
    m_currentRewardView = nullptr;
}

void Popup_DailyReward_Screen::BuildTiles() {
    ClearTiles();
    const Handle<RectTransform> container = m_currentLayout->m_rewardsContainer;
    // One clone for each day but the last, so seven days give six clones plus the layout's own
    // last card.
    for (int index = 0; index + 1 < m_rewardsCount; ++index) {
        const Handle<ScreenDailyRewardView> view = Instantiate(m_rewardViewTemplate, container);
        // The template is switched off below, so clones made on a later build start inactive.
        view->GetGameObject()->SetActive(true);
        m_rewardsViews.push_back(view);
    }
    const Handle<ScreenDailyRewardView> last = m_currentLayout->m_lastDayView;
    last->GetTransform()->SetParent(container, false);
    // Keeps the last day at the end of the row, after clones that were added later than it on a
    // rebuild.
    last->GetTransform()->SetAsLastSibling();
    m_rewardsViews.push_back(last);
    m_rewardViewTemplate->GetGameObject()->SetActive(false);
    for (int index = 0; index < static_cast<int>(m_rewardsViews.size()); ++index) {
        m_rewardsViews[index]->Setup(index, this);
        // Comes after the card's Setup, which hides the tick. With m_dayToReward at 3, the cards
        // for days 1 and 2 are marked.
        if (index < m_dayToReward - 1) m_rewardsViews[index]->SetGiven();
    }
}

void Popup_DailyReward_Screen::Update() {
    UIPopup::Update();
    // The base update may have destroyed the popup, and there is no layout until Setup has run.
    if (IsDestroyed() || !m_currentLayout) return;
    if (const std::optional<bool> enable =
            m_adOffer.Update(m_currentLayout->m_adsButtonAddOns, mMultiplyEarnedCoinsResult)) {
        m_currentLayout->EnableAdButton(*enable);
    }
    KeepTodayInSight();
}

// A row too wide for a small window scrolls, and starts on the card due today, or on tomorrow's, and comes back to
// it when the window changes shape.
void Popup_DailyReward_Screen::KeepTodayInSight() {
    if (m_rewardsViews.empty()) return;
    const Handle<ScrollView> row = m_currentLayout->m_rewardsContainer->GetComponentInParent<ScrollView>();
    if (!row || !row->Viewport()) return;
    const float width = row->Viewport()->Width();
    // Scrolls only when the width has changed; doing it each frame would pull the row back while
    // the player drags it.
    if (width == m_rowWidthShown) return;
    m_rowWidthShown = width;
    // The clamp keeps the index inside the row: day 0 gives the first card, and a day past the end
    // gives the last.
    const int today = std::clamp(m_dayToReward - 1, 0, static_cast<int>(m_rewardsViews.size()) - 1);
    row->ScrollTo(m_rewardsViews[today]->GetComponent<RectTransform>());
}

Routine Popup_DailyReward_Screen::Countdown() {
    const Handle<Label> label = m_currentLayout->m_timerLabel;
    label->GetGameObject()->SetActive(true);
    while (true) {
        const int seconds = CalendarManager().GetSecondsLeftToTomorrow();
        // The text is written before the end is tested, so the label finishes on zero, and the
        // maximum keeps a late reading from showing a negative time.
        label->SetText(Concat(m_textAvailableIn, " ", Util::TimeLeftToString2Units(std::max(seconds, 0))));
        if (seconds <= 0) co_return;
        co_await RealSeconds(kCountdownSeconds);
    }
}

void Popup_DailyReward_Screen::OnButton_Claim() {
    if (m_claimed) return;
    GetReward(GameProgress::BizLogic::IsAdsFree());
    m_currentLayout->m_timeIcon->SetActive(false);
    // Setup starts the countdown itself when nothing is due, so it is started here only if that
    // has not happened.
    if (!m_countdown) m_countdown = StartRoutine(Countdown());
    m_currentLayout->m_description->SetActive(false);
}

void Popup_DailyReward_Screen::GetReward(bool doubled) {
    if (m_claimed) return;
    // Set before the payout so that a second tap or a late advert result cannot pay again.
    m_claimed = true;
    const Handle<Transform> anchor = m_currentRewardView ? m_currentRewardView->GetTransform() : Handle<Transform>();
    m_rewardAmount = CalendarManager().GiveRewardAndIncreaseCycle(m_dayToReward, EDailyRewardOrigin::PopupDailyReward,
                                                                  anchor, doubled);
    m_currentLayout->m_claimButton->SetActive(false);
    m_currentLayout->m_adButton->SetActive(false);
    if (m_currentRewardView) m_currentRewardView->PlayTick();
    // Saved straight after the payout, without waiting for the tick or the delayed button.
    Rozu::SaveGame();
    StartRoutine(ShowGotItLater());
}

Routine Popup_DailyReward_Screen::ShowGotItLater() {
    // The delay leaves time for the tick and the change to the claimed look before the button
    // appears and takes focus.
    co_await RealSeconds(kGotItDelaySeconds);
    m_currentLayout->m_gotItButton->SetActive(true);
    FocusDailyRewardButton(m_currentLayout->m_gotItButton);
}

void Popup_DailyReward_Screen::OnButton_AdClaim() {
    // Once the reward is claimed there is nothing left to double, so no advert is started.
    if (Rozu::ShouldIgnoreButtonClick() || m_claimed) return;
    DailyRewardAdOffer::Show({this, [this](const AdResult& result) { OnAdResult(result.Type); }});
}

void Popup_DailyReward_Screen::OnAdResult(AdResultType result) {
    GUIRoot::Instance()->SetSpinner(false);
    using Result = TarvoAnalytics::EMultiplyEarnedCoinsResult;
    switch (result) {
        case AdResultType::Success:
            GetReward(true);
            mMultiplyEarnedCoinsResult = Result::VideoAdShown;
            break;
        case AdResultType::Cancelled: mMultiplyEarnedCoinsResult = Result::VideoAdIgnored; break;
        // Every outcome other than success or cancelling counts as a failure to play and is shown
        // to the player. Nothing has been claimed, so the reward stays due.
        default:
            mMultiplyEarnedCoinsResult = Result::VideoAdFailedToPlay;
            PopupManager::Instance()->OpenShowMessage_PlayVideoAdFailed();
            break;
    }
}

void Popup_DailyReward_Screen::OnButtonClose() {
    if (m_dailyRewardActive) {
        // Reported only when a reward was due on opening; the amount is 0 if the player closes
        // without claiming.
        TarvoAnalytics::ReportMultiplyEarnedCoinsByVideoAdWatch(mMultiplyEarnedCoinsResult, 2.0f, m_rewardAmount);
    }
    TarvoAnalytics::ReportDailyRewardPopup("close", m_dailyRewardActive, m_dailyRewardActive && m_doubleAvailable,
                                           kScreenPopupOrigin);
    UIPopup::OnButtonClose();
}
