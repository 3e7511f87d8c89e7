/*
 * Shows the run's reward calendar as a grid of day tiles and pays the due reward, plainly or
 * doubled. Setup reads the manager, builds the tiles and then picks one of two layouts: a reward
 * is due and can be claimed, or nothing is due and tomorrow's tile is shown. The claim button and
 * a successful advert both end in GetReward, where m_claimed lets only the first through. Payment
 * starts the tick on today's tile, and a delayed routine then brings up tomorrow's tile and the
 * way out. The advert outcome is kept in mMultiplyEarnedCoinsResult until closing reports it.
 */
#include "liveops/rewards/Popup_DailyReward.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/GridLayout.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "liveops/rewards/DailyReward.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "offers/ads/VideoAdsManager.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/ButtonAddOns.h"
#include "ui/widgets/UIColorFX.h"

namespace {

constexpr float kRunTickSeconds = 0.15f;
constexpr float kTomorrowDelaySeconds = 1.5f;
constexpr float kTomorrowPulseScale = 1.1f;
constexpr float kTomorrowPulseSeconds = 1;
// A calendar of exactly this many days is laid out in two columns; any other length keeps the
// grid's own settings.
constexpr int kTwoColumnTileCount = 5;
constexpr Vector2 kTwoColumnSpacing{60, 0};
constexpr std::string_view kGemsColor = "00FF00FF";
constexpr std::string_view kWesternCode = "EFIGs";
constexpr std::string_view kRunPopupOrigin = "PopupDailyReward";

// The instance is dereferenced without a test, so the manager must exist before a tile or the
// popup is set up.
DailyRewardManager& RunCalendarManager() { return *DailyRewardManager::Instance(); }

}  // namespace

REGISTER(DailyRewardView) {
    FIELD(m_dayTitle);
    FIELD(m_rewardAmount);
    FIELD(m_rewardSprite);
    FIELD(m_tick);
    FIELD(m_bubblesActive);
    FIELD(m_bubbleInactive);
    FIELD(m_glow);
    FIELD(m_backGlow);
    // Tiles may come without rays, so each use of m_rays tests the handle first.
    OPTIONAL_FIELD(m_rays);
    FIELD(m_tween);
    FIELD(m_fontGemsMaterial);
    FIELD(m_fontTomorrowMaterial);
    FIELD(m_gradient);
    FIELD(m_colorFX);
}

REGISTER(Popup_DailyReward) {
    FIELD(m_claimButton);
    FIELD(m_adButton);
    FIELD(m_adButtonAddOns);
    FIELD(m_goItButton);
    FIELD(m_x2Label);
    FIELD(m_rewardViewFirstDay);
    FIELD(m_rewardViewLastDay);
    FIELD(m_gridLayout);
    FIELD(m_bubbles);
    FIELD(m_adButtonTween);
    MESSAGE(OnButton_Claim);
    MESSAGE(OnButton_AdClaim);
    MESSAGE(OnButtonClose);
}

// The tile

void DailyRewardView::Setup(int index) {
    // The coin and gem indexes are static and shared by all tiles. The first tile resets them, so
    // tiles must be set up in order from index 0, as BuildTiles does.
    if (index == 0) m_coinsIndex = m_gemsIndex = 0;
    m_day = index + 1;
    m_dayTitle->SetText(Localization::instance()->Get("FE_POPUP_DAILYRWD_DAY_PRO", m_day));
    m_reward = RunCalendarManager().GetReward(m_day);
    if (m_reward) {
        const DailyRewardLook look = LookOfDailyReward(*m_reward, m_coinsIndex, m_gemsIndex);
        m_rewardSprite->SetSprite(look.icon);
        m_rewardAmount->SetText(look.text);
        if (look.isGems) {
            m_rewardAmount->SetFaceColor(Tarvo::TarvoUtilities::HexToColor(kGemsColor));
            if (const Ref<Material> material = GetMaterial(m_fontGemsMaterial)) m_rewardAmount->SetMaterial(material);
        }
    }
    // Puts the tile back to a plain, still-to-come look. The given, current and tomorrow states
    // only switch on what they need, so they must be applied after Setup, not before.
    m_colorFX->SetEnabled(false);
    m_rewardSprite->SetMaterial(nullptr);
    m_bubblesActive->SetActive(false);
    m_bubbleInactive->SetActive(false);
    m_glow->SetActive(false);
    m_backGlow->SetActive(false);
    if (m_rays) m_rays->SetActive(false);
    StopSpin();
    m_tick->GetGameObject()->SetActive(false);
}

void DailyRewardView::StopSpin() {
    // Rewinding after the pause returns the tile to its starting pose instead of freezing it
    // halfway through the animation.
    m_tween->Pause();
    m_tween->Rewind();
}

// Finds the font material that matches the language by rewriting the name of the one given. For
// example, a material named "Title EFIGs (Instance)" with language code "JP" is loaded from
// "Fonts/Title JP". For ordinary languages the code is replaced by itself, so only the instance
// suffix goes. Callers keep the label's present material when the result is null.
Ref<Material> DailyRewardView::GetMaterial(const Ref<Material>& material) const {
    if (!material) return nullptr;
    const std::string name =
        Text::Replace(Text::Replace(material->Name(), kWesternCode, GetLanguageCode()), " (Instance)", "");
    return Resources::Load<Material>("Fonts/" + name);
}

std::string DailyRewardView::GetLanguageCode() {
    Localization& localization = *Localization::instance();
    return localization.IsSpecialLanguage() ? localization.GetLanguageCode() : std::string(kWesternCode);
}

// Shows a full tick at once, without animation. BuildTiles uses it for days already paid and
// ShowTomorrow for today's tile, whose glow and rays may still be on and are therefore switched
// off here.
void DailyRewardView::SetupGiven() {
    m_tick->GetGameObject()->SetActive(true);
    m_tick->SetFillAmount(1);
    m_colorFX->SetEnabled(true);
    m_glow->SetActive(false);
    m_backGlow->SetActive(false);
    if (m_rays) m_rays->SetActive(false);
}

void DailyRewardView::SetupCurrent() {
    m_bubblesActive->SetActive(true);
    m_glow->SetActive(true);
    m_backGlow->SetActive(true);
    m_tween->Play();
    if (m_rays) m_rays->SetActive(true);
}

void DailyRewardView::SetupTomorrow() {
    m_bubbleInactive->SetActive(true);
    m_glow->SetActive(true);
    m_backGlow->SetActive(true);
    m_dayTitle->SetText(Localization::instance()->Get("TID_DAILYREWARD_TOMORROW"));
    m_dayTitle->SetGradient(true);
    if (!m_gradient.empty()) m_dayTitle->SetFaceColor(m_gradient.front());
    if (const Ref<Material> material = GetMaterial(m_fontTomorrowMaterial)) m_dayTitle->SetMaterial(material);
    StopSpin();
    // The pulse grows the title to 1.1 times its size in one second and shrinks it back in the
    // next, without end.
    Tweens::Scale(m_dayTitle->GetTransform(), kTomorrowPulseScale, kTomorrowPulseSeconds)
        ->SetLoops(Tween::kEndless, LoopType::Yoyo);
}

// Only arms the animation; Update then fills the tick frame by frame while m_playTick is set.
void DailyRewardView::PlayTick() {
    m_playTick = true;
    m_currentTime = 0;
    m_tick->GetGameObject()->SetActive(true);
    m_tick->SetFillAmount(0);
    StopSpin();
    m_bubblesActive->SetActive(false);
    m_bubbleInactive->SetActive(false);
}

void DailyRewardView::Update() {
    if (!m_playTick) return;
    m_currentTime += Time::Delta();
    // The fill is the share of 0.15 seconds gone by: 0.06 seconds gives 0.4. The clamp holds it at
    // 1 when the last frame overshoots.
    m_tick->SetFillAmount(Clamp01(m_currentTime / kRunTickSeconds));
    if (m_currentTime >= kRunTickSeconds) m_playTick = false;
}

// The popup

void Popup_DailyReward::Setup() {
    DailyRewardManager& manager = RunCalendarManager();
    // Cleared before any payout so that a value from an earlier showing is not carried over.
    manager.mRewardedShark = SharkType{-1};
    m_claimed = false;
    m_rewardAmount = 0;
    // A reward is due only when at least one day has passed. The day number read next is today's
    // when a reward is due, and otherwise the day that comes up tomorrow.
    m_dailyRewardActive = manager.CalculateDailyRewardDaysPassed() > 0;
    m_dayToReward = manager.CalculateDayToReward();
    m_currentReward = manager.GetReward(m_dayToReward);
    m_rewardsCount = manager.GetTotalDays();
    BuildTiles();
    mMultiplyEarnedCoinsResult = m_adOffer.Setup(m_adButton, m_x2Label);
    const bool isLast = m_dayToReward >= m_rewardsCount;
    // Days count from 1 and tiles from 0, so day 3 is m_rewardViews[2]. A day outside the calendar
    // gives an empty handle, which the code below tests for.
    const auto tileOf = [this](int day) {
        return day >= 1 && day <= static_cast<int>(m_rewardViews.size()) ? m_rewardViews[day - 1]
                                                                         : Handle<DailyRewardView>();
    };
    // Handles from an earlier Setup may point at tiles that BuildTiles has just destroyed.
    m_currentRewardView = m_tomorrowRewardView = nullptr;
    if (m_dailyRewardActive) {
        m_currentRewardView = tileOf(m_dayToReward);
        if (!isLast) m_tomorrowRewardView = tileOf(m_dayToReward + 1);
        if (m_currentRewardView) m_currentRewardView->SetupCurrent();
        m_goItButton->SetActive(false);
        if (!m_currentReward || !m_currentReward->x2Available) {
            m_adButton->SetActive(false);
            m_x2Label->SetActive(false);
            // Overrides the result the advert offer gave above, because this reward cannot be
            // doubled whatever the state of the adverts.
            mMultiplyEarnedCoinsResult = TarvoAnalytics::EMultiplyEarnedCoinsResult::RewardWithoutAdSupport;
        }
        FocusDailyRewardButton(m_claimButton);
    } else {
        // With nothing due, m_dayToReward is itself the next day to be paid, so no day is added as
        // in the branch above.
        if (!isLast) m_tomorrowRewardView = tileOf(m_dayToReward);
        m_adButton->SetActive(false);
        m_claimButton->SetActive(false);
        if (m_tomorrowRewardView) m_tomorrowRewardView->SetupTomorrow();
        m_goItButton->SetActive(true);
        FocusDailyRewardButton(m_goItButton);
        SetShowClosePopupButton(true);
    }
    const bool doubleAvailable = m_currentReward && m_currentReward->x2Available;
    TarvoAnalytics::ReportDailyRewardPopup("open", m_dailyRewardActive, doubleAvailable, kRunPopupOrigin);
    if (m_adButtonTween) {
        m_adButtonTween->Pause();
        m_adButtonTween->Rewind();
    }
}

// Rebuilds the list from two fixed tiles and clones of the first. Only clones are destroyed, since
// the first and last tiles are reused on each build. Seven days give the first tile, five clones
// and the last tile; a single day uses the first tile alone and hides the last.
void Popup_DailyReward::BuildTiles() {
    for (const Handle<DailyRewardView>& view : m_rewardViews) {
        if (view && view != m_rewardViewFirstDay && view != m_rewardViewLastDay) Destroy(view->GetGameObject());
    }
    m_rewardViews.clear();
    if (m_rewardsCount == kTwoColumnTileCount) {
        m_gridLayout->SetFixedColumns(2);
        m_gridLayout->SetSpacing(kTwoColumnSpacing);
    }
    m_rewardViews.push_back(m_rewardViewFirstDay);
    for (int index = 1; index + 1 < m_rewardsCount; ++index) {
        const Handle<DailyRewardView> view = Instantiate(m_rewardViewFirstDay, m_gridLayout->GetTransform());
        m_rewardViews.push_back(view);
    }
    m_rewardViewLastDay->GetTransform()->SetAsLastSibling();
    if (m_rewardsCount > 1) m_rewardViews.push_back(m_rewardViewLastDay);
    m_rewardViewLastDay->GetGameObject()->SetActive(m_rewardsCount > 1);
    for (int index = 0; index < static_cast<int>(m_rewardViews.size()); ++index) {
        m_rewardViews[index]->Setup(index);
        // Days before the one to reward are already paid: with m_dayToReward at 3, indexes 0 and 1
        // are marked given. This follows the tile's Setup, which would hide the tick again.
        if (index < m_dayToReward - 1) m_rewardViews[index]->SetupGiven();
    }
}

void Popup_DailyReward::OnEnable() {
    UIPopup::OnEnable();
    // The advert button is hidden on the first enable only, so enabling the popup again leaves the
    // button as it stands.
    if (m_enabledOnce) return;
    m_enabledOnce = true;
    m_adButton->SetActive(false);
}

void Popup_DailyReward::Update() {
    UIPopup::Update();
    // The base update may have ended the popup, so its members are not touched before this test.
    if (IsDestroyed()) return;
    // An empty result means the button needs no change this frame.
    if (const std::optional<bool> enable = m_adOffer.Update(m_adButtonAddOns, mMultiplyEarnedCoinsResult)) {
        EnableAdButton(*enable);
    }
}

void Popup_DailyReward::EnableAdButton(bool enable) {
    EnableDailyRewardAdButton(m_adButtonAddOns, m_adButtonTween, enable);
}

// Players for whom IsAdsFree is true ask for the doubled reward without watching an advert.
void Popup_DailyReward::OnButton_Claim() { GetReward(GameProgress::BizLogic::IsAdsFree()); }

void Popup_DailyReward::GetReward(bool doubled) {
    if (m_claimed) return;
    // Set before paying, so a second tap, or an advert result that arrives after a plain claim,
    // returns above and pays nothing more.
    m_claimed = true;
    const Handle<Transform> anchor = m_currentRewardView ? m_currentRewardView->GetTransform() : Handle<Transform>();
    m_rewardAmount = RunCalendarManager().GiveRewardAndIncreaseCycle(
        m_dayToReward, EDailyRewardOrigin::PopupDailyReward, anchor, doubled);
    StartRoutine(ShowTomorrowLater());
    m_claimButton->SetActive(false);
    m_adButton->SetActive(false);
    if (m_currentRewardView) {
        m_currentRewardView->PlayTick();
        m_bubbles->GetTransform()->SetPosition(m_currentRewardView->GetTransform()->Position());
        // Switching the effect off and on again restarts it, even if it was already active.
        m_bubbles->SetActive(false);
        m_bubbles->SetActive(true);
    }
    Rozu::SaveGame();
}

Routine Popup_DailyReward::ShowTomorrowLater() {
    // The wait is far longer than the 0.15-second tick, so the animation has finished before
    // SetupGiven sets the tile's final look.
    co_await Seconds(kTomorrowDelaySeconds);
    ShowTomorrow();
}

void Popup_DailyReward::ShowTomorrow() {
    // On the last day there is no tomorrow tile, and only today's tile and the buttons change.
    if (m_tomorrowRewardView) m_tomorrowRewardView->SetupTomorrow();
    if (m_currentRewardView) m_currentRewardView->SetupGiven();
    m_goItButton->SetActive(true);
    FocusDailyRewardButton(m_goItButton);
    SetShowClosePopupButton(true);
}

void Popup_DailyReward::OnButton_AdClaim() {
    if (Rozu::ShouldIgnoreButtonClick() || m_claimed) return;
    DailyRewardAdOffer::Show({this, [this](const AdResult& result) { OnAdResult(result.Type); }});
}

void Popup_DailyReward::OnAdResult(AdResultType result) {
    // The spinner goes for every outcome, before the result is looked at.
    GUIRoot::Instance()->SetSpinner(false);
    using Result = TarvoAnalytics::EMultiplyEarnedCoinsResult;
    switch (result) {
        case AdResultType::Success:
            GetReward(true);
            mMultiplyEarnedCoinsResult = Result::VideoAdShown;
            break;
        case AdResultType::Failure:
            mMultiplyEarnedCoinsResult = Result::VideoAdFailedToPlay;
            PopupManager::Instance()->OpenShowMessage_PlayVideoAdFailed();
            break;
        case AdResultType::Cancelled: mMultiplyEarnedCoinsResult = Result::VideoAdIgnored; break;
        case AdResultType::Error: break;
    }
}

void Popup_DailyReward::OnButtonClose() {
    const bool doubleAvailable = m_dailyRewardActive && m_currentReward && m_currentReward->x2Available;
    if (m_dailyRewardActive) {
        // The amount is still 0 when the popup is closed without a claim.
        TarvoAnalytics::ReportMultiplyEarnedCoinsByVideoAdWatch(mMultiplyEarnedCoinsResult, 2.0f, m_rewardAmount);
    }
    TarvoAnalytics::ReportDailyRewardPopup("close", m_dailyRewardActive, doubleAvailable, kRunPopupOrigin);
    UIPopup::OnButtonClose();
    DailyRewardManager& manager = RunCalendarManager();
    // True once the run of consecutive days is longer than the calendar: with seven days in it, a
    // count of 7 gives 0 and does nothing, while 8 gives 1 and calls the manager.
    if (GameProgress::BizLogic::DailyRewardTotalConsecutiveDays - manager.GetTotalDays() > 0) {
        manager.OnDailyRewardCom();
    }
}
