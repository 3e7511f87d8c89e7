/*
 * Keeps the small signs of the main menu up to date: notification globes, timers, the live event
 * bubble, the game event button and the shark discounts. Most methods read a manager singleton and
 * set their widgets from the answer. CreateGlobes has to run before UpdateItemsNewCount, because
 * it fills in the globe and label used there. The discount methods share m_activeSharkDiscounts,
 * which RefreshSharkDiscounts replaces and GetSharkDiscountOrDefaultForShark searches. A changed
 * list also leads to OnSharkChanged, which comes back here through SharkDiscountSetup.
 * CheckLiveEventBubble reads which button groups are active, so it belongs after the step that
 * shows them.
 */
#include <algorithm>

#include "app/catalog/SharkStats.h"
#include "app/progress/BizLogic.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utilities/UtilScene.h"
#include "foundation/utilities/UtilValues.h"
#include "frontend/carousel/SharkDiscountsCarouselView.h"
#include "frontend/carousel/UIMenu_Main_SharkNavigator.h"
#include "frontend/carousel/UIMenu_Main_SharkProgress.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "frontend/mainmenu/MainMenuHelpers.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/Menu_Shark.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/gameevents/GameEventManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "offers/discounts/SharkDiscount.h"
#include "offers/discounts/SharkDiscountView.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/store/SettingConfigManager.h"
#include "ui/framework/PopupManager.h"

using namespace MainMenuHelpers;
using Tarvo::LiveEventsManager;

namespace {

constexpr float kDiscountRefreshSeconds = 0.5f;
constexpr float kWobbleDegrees = -5;
// Screens with a smaller width to height ratio than this get a smaller progress panel, see
// EventFired.
constexpr float kNarrowRatio = 1.74f;
constexpr float kSmallestPanelScale = 0.75f;  // below it the panel's smallest text is unreadable in a small window
constexpr float kBubbleDrop = -26;

// Returns null when the prefab cannot be loaded. The local position is reset so that the globe
// sits on its anchor whatever offset the prefab carries.
Handle<GameObject> CreateGlobe(const Handle<Transform>& anchor) {
    const auto source = Resources::Load<GameObject>("UIPrefabs/Notifications/NotificationGlobe");
    if (!source) return nullptr;
    const Handle<GameObject> globe = Instantiate(source, anchor);
    globe->GetTransform()->SetLocalPosition(kZero3);
    return globe;
}

Handle<Transform> GlobeAnchorOf(const Handle<GameObject>& button) {
    return Util::FindSubObjectTransform(button, "AnchorNotification");
}

DateTime ClientTimeOf(int unixSeconds) {
    const DateTime serverTime = Util::GetDateTimeFromUnixTimestamp(unixSeconds);
    return LiveEventsManager::Instance()->ServerTimeToClientTime(serverTime);
}

}  // namespace

// The label is looked up once and kept, with inactive children included so that the prefab's own
// state does not matter. The new items globe stays hidden until UpdateItemsNewCount has a count,
// while the other takes its state at once from the completed challenges.
void UIMenu_Main::CreateGlobes() {
    m_newItemsNotification = CreateGlobe(GlobeAnchorOf(m_buttonEquip));
    m_newItemsNotificationLabel = m_newItemsNotification->GetComponentInChildren<Label>(Inactive::Include);
    m_newItemsNotification->SetActive(false);
    mSuperSharkNotifGlove = CreateGlobe(m_superSharksNotificationAnchor);
    mSuperSharkNotifGlove->SetActive(ReduvIvudirodManager::Instance()->HasChallengesCompleted());
}

// A count of zero hides the globe and leaves the old text in the label, which is overwritten
// before the globe is next shown.
void UIMenu_Main::UpdateItemsNewCount(bool rebuildShop) {
    const int count = m_sharkEquip->GetItemsNewCount(CurrentShark, rebuildShop);
    m_newItemsNotification->SetActive(count > 0);
    if (count > 0) m_newItemsNotificationLabel->SetText(AmountText(count));
}

// Can be called repeatedly: the globe is created only when there is none, and the tween is started
// or paused only when its state has to change.
void UIMenu_Main::UpdateDailyRewardTimer() {
    const Handle<Transform> button = m_dailyRewardButton->GetTransform();
    if (DailyRewardManager::Instance()->EnoughTimeHasPassedToShowNextDailyReward()) {
        m_dailyTimerLabel->SetText(Localization::instance()->Get("TID_SHOP_DAILY_REWARD_CLAIM"));
        if (!m_dailyRewardNotification) m_dailyRewardNotification = CreateGlobe(GlobeAnchorOf(m_dailyRewardButton));
        if (m_dailyRewardTween->IsPlaying()) return;
        // The starting tilt is set before the tween plays. The other branch sets the identity
        // rotation after pausing, because a paused tween can leave the button at an angle.
        button->SetLocalEulerAngles({0, 0, kWobbleDegrees});
        m_dailyRewardTween->Play();
    } else {
        m_dailyTimerLabel->SetText("");
        // The field is emptied as the globe is destroyed, so the next due reward creates a new one
        // instead of using a dead handle.
        Destroy(std::exchange(m_dailyRewardNotification, nullptr));
        if (!m_dailyRewardTween->IsPlaying()) return;
        m_dailyRewardTween->Pause();
        button->SetLocalRotation(kIdentity);
    }
}

// The comparison includes the last day: with 7 days in total, a count of 7 still has a reward left
// and a count of 8 has none.
bool UIMenu_Main::HasDailyRewardsLeft() {
    return GameProgress::BizLogic::DailyRewardTotalConsecutiveDays <= DailyRewardManager::Instance()->GetTotalDays();
}

void UIMenu_Main::OnDailyRewardCom() { m_dailyRewardButton->SetActive(false); }

// Both ends of the period count as open. This method can only hide the button; being inside the
// period does not show it again.
void UIMenu_Main::OnOpenTimeChange() {
    const auto settings = SettingConfigManager::Instance();
    const DateTime now = QRV::ServerTimeManager::Now();
    const bool open = ClientTimeOf(settings->dailyrewardstart) <= now && now <= ClientTimeOf(settings->dailyrewardend);
    if (!open || !HasDailyRewardsLeft()) m_dailyRewardButton->SetActive(false);
}

// At zero or below, the label changes from a countdown to the season end text and the globe is
// switched on. Show is used for the globe so that the timer also works before CreateGlobes has
// run.
void UIMenu_Main::UpdateSuperSharksTimer() {
    const int seconds = ReduvIvudirodManager::Instance()->GetSeasonSecondsLeft();
    if (seconds > 0) return m_superSharksTimeLeft->SetText(Util::TimeLeftToString2Units(seconds));
    m_superSharksTimeLeft->SetText(Localization::instance()->Get("TID_PVP_SEASON_END_ICON_CTA"));
    Show(mSuperSharkNotifGlove, true);
}

void UIMenu_Main::UpdateBattlePassBubble() {
    const auto pass = BattlePassManager::Instance();
    m_battlePassBubble->SetActive(pass->IsActive() && !pass->MaxLevelReached());
}

void UIMenu_Main::HideLiveEventBubble() {
    m_liveEventButton->SetActive(false);
    m_liveEventButtonUnevolveSwitch->SetActive(false);
}

// The single bubble is moved between button groups instead of each having its own. When a
// discounted object is given and its "Discount" child is inactive, the bubble sits 26 units lower.
// A null object means no drop.
void UIMenu_Main::PlaceLiveEventBubble(const Handle<GameObject>& group, std::string_view anchorName,
                                       const Handle<GameObject>& discounted) {
    const bool drops = discounted && !Util::FindSubObject(discounted, "Discount")->ActiveSelf();
    const Handle<RectTransform> bubble = RectTransform::Require(*m_liveEventButton);
    bubble->SetParent(Util::FindSubObjectTransform(group, anchorName), false);
    bubble->SetAnchoredPosition({0, drops ? kBubbleDrop : 0});
    m_liveEventButton->SetActive(true);
}

// Everything is hidden first, so each early return leaves no bubble. The branches run from the
// most specific place to the least: the play button, the evolve button, the cost box, then the
// signs without a group. An event for the evolved form of the current shark therefore appears on
// the evolve button if that is active, and otherwise on the cost box.
void UIMenu_Main::CheckLiveEventBubble() {
    HideLiveEventBubble();
    const auto manager = LiveEventsManager::Instance();
    const Ref<Tarvo::LiveEvent> event = manager->CurrentLiveEvent();
    if (!event || event->m_requiredShark == SharkType::none || !manager->IsEventReady()) return;

    const bool wantsThis = event->m_requiredShark == CurrentShark;
    const bool wantsEvolved = event->m_requiredShark == m_currentSharkStats->evolvedSharkType();
    if (wantsThis && m_buttonPlayAnchor->ActiveSelf()) {
        PlaceLiveEventBubble(m_buttonPlayAnchor, "LiveEventPlayAnchor", nullptr);
    } else if (wantsEvolved && m_buttonEvolveAnchor->ActiveSelf()) {
        PlaceLiveEventBubble(m_buttonEvolveAnchor, "LiveEventEvolveAnchor", m_buttonEvolveAnchor);
    } else if ((wantsThis || wantsEvolved) && m_buttonsCostBox->ActiveSelf()) {
        PlaceLiveEventBubble(m_buttonsCostBox, "LiveEventAnchor", m_buttonBuyWithGems);
    } else if (wantsThis) {
        // No group is active to hold the bubble, so it is shown wherever it was last placed.
        m_liveEventButton->SetActive(true);
    } else if (wantsEvolved || event->m_requiredShark == m_currentSharkStats->baseSharkType()) {
        // The event wants the other form of this shark, so the look switch is marked instead of a
        // button.
        m_liveEventButtonUnevolveSwitch->SetActive(true);
    }
}

void UIMenu_Main::EnableDAZ(bool enable, bool is4Roviz) {
    m_dazEventButton->SetActive(enable && !is4Roviz);
    m_4RovizPanel->SetActive(enable && is4Roviz);
    if (!enable) return m_dazPlayButton->SetActive(false);

    const auto events = GameEventsManagersController::Instance();
    const bool sharkMayPlay =
        !SharkStats::IsNoveltyShark(CurrentShark) || events->GameEventManager->SpecialSharksAvailable;
    // The flag is only narrowed here, never raised. ShowActionsForState sets it afresh for the
    // shark, so it has to run before this.
    mMustShowDAzPlayButton = mMustShowDAzPlayButton && sharkMayPlay && events->IsPlayButtonAvilable();
    m_dazPlayButton->SetActive(mMustShowDAzPlayButton);
    ShowGameEventTitles();
    // Clearing the flag while testing it means the icon is fetched once for each time the flag is
    // set, not on every shark change.
    if (std::exchange(hasToSetIcon, false)) {
        const Ref<Sprite> icon = events->GetEventIcon();
        m_dazPlayButtonIcon->SetSprite(icon);
        m_dazPlayButtonIcon->SetEnabled(icon != nullptr);  // an event without an icon shows none
    }
}

void UIMenu_Main::ShowGameEventTitles() {
    const std::string title = GameEventsManagersController::Instance()->GetLocalizedTitle();
    for (const Handle<Label>& label : {m_dazTitle, m_4RovizTitle, m_dazPlayButtonTitle}) label->SetText(title);
}

// The first match wins, and null means no discount. The answer is only as fresh as the last
// RefreshSharkDiscounts.
Ref<SharkDiscount> UIMenu_Main::GetSharkDiscountOrDefaultForShark(SharkType shark) const {
    for (const Ref<SharkDiscount>& discount : m_activeSharkDiscounts) {
        if (discount->sharkType == shark) return discount;
    }
    return nullptr;
}

// The timer stands still while a popup is showing, so the shark view is not rebuilt from here
// behind it.
void UIMenu_Main::TickSharkDiscounts() {
    if (PopupManager::Instance()->IsPopupShowing()) return;
    mSharkDiscountIconCheckTimer -= Time::Delta();
    if (mSharkDiscountIconCheckTimer > 0) return;
    mSharkDiscountIconCheckTimer = kDiscountRefreshSeconds;
    RefreshSharkDiscounts();
}

void UIMenu_Main::RefreshSharkDiscounts() {
    std::vector<Ref<SharkDiscount>> valid = SharkDiscountsManager::Instance()->FindValidSharkDiscounts(false);
    Show(m_sharkDiscountsCarouselView, !valid.empty());
    if (valid == m_activeSharkDiscounts) return;
    // The list has to be stored before OnSharkChanged, which can call this method again. The
    // nested call then finds an equal list and returns, which ends the recursion.
    m_activeSharkDiscounts = std::move(valid);
    m_sharkDiscountsCarouselView->Refresh(m_activeSharkDiscounts);
    m_sharkNavigator->RefreshSharkDiscounts();
    OnSharkChanged();
}

// With enable false this only hides the discount views and, where due, restores a silhouette. With
// true it also refreshes the list and sets the views up for the current shark.
void UIMenu_Main::SharkDiscountSetup(bool enable) {
    Show(m_sharkDiscountViewForGems, false);
    Show(m_sharkDiscountViewForCoins, false);
    if (!m_currentMenuShark) return;

    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    const int basicPlace = SharkStats::GetBasicIndex(CurrentShark);
    // Only a secret shark among the basic ones has a reveal to remember.
    const bool secret = m_currentSharkStats->isSecretShark() && basicPlace >= 0;
    bool unused = false;
    // A reference, so that the write at the end reaches the shared record. For other sharks it is
    // bound to a local whose value is dropped, which also keeps a negative place from being used
    // as an index.
    bool& discovered =
        secret ? SharkDiscountsManager::SharkOffersAlreadyDiscovered.at(static_cast<size_t>(basicPlace)) : unused;
    // Brings the silhouette back while the menu is not enabled, once the discount that had
    // revealed the shark is gone and its visibility is still that of a silhouette.
    if (!Enabled() && secret && discovered &&
        SharkStats::OfRoot()->GetSharkVisibility(CurrentShark) == SecretSharkVisibility::siluette &&
        !SharkDiscountsManager::Instance()->HasDiscountAlive(CurrentShark, false)) {
        m_currentMenuShark->SetSharkSiluette(true);
    }
    if (!enable) return;

    RefreshSharkDiscounts();
    const Ref<SharkDiscount> discount = GetSharkDiscountOrDefaultForShark(CurrentShark);
    if (!discount) return;
    m_sharkDiscountViewForGems->Setup(discount, true);
    m_sharkDiscountViewForCoins->Setup(discount, false);
    if (!secret || m_currentSharkStats->m_lastVisibility != SecretSharkVisibility::siluette) return;
    m_currentMenuShark->SetSharkSiluette(false);
    // Recording the reveal as it is tested keeps the unlock from being played again on each later
    // refresh.
    if (!std::exchange(discovered, true)) carousel->PlaySharkUnlocked(CurrentShark);
}

// The panel scale is the square of the ratio's share of 1.74, kept between 0.75 and 1. At 16:10
// the share is about 0.92 and the scale about 0.85; at 4:3 the square is about 0.59, so 0.75 is
// used. The message is ignored, so a direct call with an empty one works too.
void UIMenu_Main::EventFired(const std::string& /*message*/) {
    const float share = std::min(Screen::Size().x / Screen::Size().y / kNarrowRatio, 1.0f);
    m_sharkProgress->GetTransform()->Parent()->SetLocalScale(Vector3(std::max(share * share, kSmallestPanelScale)));
}
