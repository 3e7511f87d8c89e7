/*
 * Polls the event managers once a frame and copies their state into the main menu's buttons,
 * labels and sprites. Update runs the four sections in turn, and each asks its own manager afresh.
 * Kept between frames are the loaded battle pass icon and the flag that tells whether the
 * pending-rewards effect is running. The battle pass and yearly event timers go through
 * FormatTimeSpan, while the live event and the expeditions hand whole seconds to the Util
 * formatters.
 */
#include "liveops/liveevents/LiveEventIconView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/utilities/UtilScene.h"
#include "foundation/utilities/UtilValues.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/rewards/AFKManager.h"
#include "regional/shell/currency/QRVSprite.h"
#include "shop/iap/InAppPurchase.h"

namespace {

// All three limits are strict: exactly 1.5 days still reads as 36 hours, and exactly one hour
// still reads as 60 minutes.
constexpr float kDaysShownAbove = 1.5f;
constexpr float kHoursShownAbove = 1;
constexpr float kMinutesShownAbove = 1;
constexpr const char* kDefaultLiveEventIcon = "default";

int RoundedUp(double amount) { return static_cast<int>(std::ceil(static_cast<float>(amount))); }

}  // namespace

REGISTER(LiveEventIconView) {
    FIELD(m_liveEventButtonGO);
    FIELD(m_timeLeftLabel);
    FIELD(m_battlePassButtonGO);
    FIELD(m_battlePassTimerLabel);
    FIELD(m_notification);
    FIELD(m_pendantRewards);
    FIELD(m_bpTitle);
    FIELD(m_bpSparkles);
    FIELD(m_bpPendentRewardsTween);
    FIELD(m_bpIcon);
    // LoadBattlePassIcon fills this at run time; while it is empty, UpdateStateBattlePass tries
    // the load again when it shows the button.
    OPTIONAL_FIELD(m_BPSprite);
    FIELD(m_dazPanel);
    FIELD(m_dazTimer);
    FIELD(m_dazImage);
    FIELD(m_4RovizPanel);
    FIELD(m_4RovizTimer);
    FIELD(m_afkButton);
    FIELD(m_afkNotification);
    FIELD(m_afkTimer);
    OPTIONAL_FIELD(m_panelLeft);
}

// Tries the units from the largest down and rounds the chosen one up, so the text never promises
// less time than is left, float precision aside. 37 hours is about 1.54 days and reads as 2 days;
// 30 hours stays 30 hours; 61 minutes reads as 2 hours; 60 seconds or less, but above zero, reads
// as ending.
std::string LiveEventIconView::FormatTimeSpan(TimeSpan timeLeft) {
    Localization& texts = *Localization::instance();
    if (timeLeft.TotalDays() > kDaysShownAbove) return texts.Get("FE_EVENT_TIME_DAYS", RoundedUp(timeLeft.TotalDays()));
    if (timeLeft.TotalHours() > kHoursShownAbove)
        return texts.Get("FE_EVENT_TIME_HOURS", RoundedUp(timeLeft.TotalHours()));
    if (timeLeft.TotalMinutes() > kMinutesShownAbove)
        return texts.Get("FE_EVENT_TIME_MINUTES", RoundedUp(timeLeft.TotalMinutes()));
    return texts.Get(timeLeft > TimeSpan::Zero() ? "FE_EVENT_TIME_ENDING" : "FE_EVENT_TIME_ENDED");
}

void LiveEventIconView::Start() {
    UpdateAll();
    LoadBattlePassIcon();
}

void LiveEventIconView::Update() { UpdateAll(); }

void LiveEventIconView::UpdateAll() {
    UpdateStateLiveEvent();
    UpdateStateBattlePass();
    UpdateDAZTimer();
    UpdateAFK();
}

void LiveEventIconView::UpdateStateLiveEvent() {
    const auto manager = Tarvo::LiveEventsManager::Instance();
    const Ref<Tarvo::LiveEvent> event = manager->CurrentLiveEvent();
    const Handle<UIMenu_Main> menu = GetComponentInParent<UIMenu_Main>(Inactive::Include);
    if (event && manager->IsEventReady()) {
        if (m_liveEventButtonGO->ActiveSelf()) {
            // The event's configuration names its icon. An unknown name falls back to the default
            // icon, and if that is missing too the image keeps what it shows. The sprite is
            // assigned only when it differs from the current one.
            const std::string tip = event->GetVariableString("QRV.tip", "");
            Ref<Sprite> sprite = QRV::QRVSprite::liveEventIcon(tip);
            if (!sprite) sprite = QRV::QRVSprite::liveEventIcon(kDefaultLiveEventIcon);
            const Handle<Image> image = Util::FindSubObject<Image>(m_liveEventButtonGO, "Icon");
            if (image && sprite && image->GetSprite() != sprite) image->SetSprite(sprite);
            m_timeLeftLabel->SetText(Util::TimeLeftToString2Units(static_cast<int>(event->TimeLeft().TotalSeconds())));
        } else {
            // The method leaves the button off at its end, so a ready event comes this way on each
            // update unless other code has switched the button on, and the menu's bubble is
            // checked each time.
            m_liveEventButtonGO->SetActive(true);
            if (menu) menu->CheckLiveEventBubble();
        }
    } else if (m_liveEventButtonGO->ActiveSelf()) {
        m_liveEventButtonGO->SetActive(false);
        if (menu) menu->HideLiveEventBubble();
    }
    // The competition is reached through the bubble by Play, never through this button.
    m_liveEventButtonGO->SetActive(false);
}

void LiveEventIconView::UpdateStateBattlePass() {
    BattlePassManager& pass = *BattlePassManager::Instance();
    const Ref<BattlePassEvent> event = pass.GetCurrentEvent();
    // Without the store's prices the upgrade could not be sold, so the button waits for them unless it is bought.
    const bool belongs =
        pass.IsActive() && (event->m_premiumBattlePassBought || Tarvo::InAppPurchase::Instance()->IsRemoteInfoLoaded());
    // Leaving here keeps the labels, the tween and its flag as they were; they are brought up to
    // date once the button is back. The event is read only after IsActive has answered true.
    if (!belongs) {
        if (m_battlePassButtonGO->ActiveSelf()) m_battlePassButtonGO->SetActive(false);
        return;
    }
    if (!m_battlePassButtonGO->ActiveSelf()) {
        m_battlePassButtonGO->SetActive(true);
        if (!m_BPSprite) LoadBattlePassIcon();
        return;  // the labels follow on the next frame
    }
    m_battlePassTimerLabel->SetText(FormatTimeSpan(pass.GetTimeLeft()));
    const int pending = event->GetPendantRewardsToCollect();
    // The flag makes the tween and sparkles change only when pending rewards appear or run out.
    // Going from 0 to 2 plays them once, 2 to 3 only changes the number, and 3 to 0 pauses them.
    if (pending == 0 && m_pendingRewardsTweenActive) {
        m_bpPendentRewardsTween->Pause();
        m_bpSparkles->SetActive(false);
        m_pendingRewardsTweenActive = false;
    } else if (pending >= 1 && !m_pendingRewardsTweenActive) {
        m_bpPendentRewardsTween->Play();
        m_bpSparkles->SetActive(true);
        m_pendingRewardsTweenActive = true;
    }
    // At zero the old number stays in the label, which does not matter because the notification is
    // hidden in the next step.
    if (pending >= 1) m_pendantRewards->SetText(ToText(pending));
    if (m_notification->ActiveSelf() != (pending >= 1)) m_notification->SetActive(pending >= 1);
    m_bpTitle->SetText(pass.GetLocalizedTitle());
}

// Does nothing while the pass is inactive, so a pass that starts after Start gets its icon from
// UpdateStateBattlePass. A failed load leaves m_BPSprite empty, which allows another attempt, and
// the image unchanged.
void LiveEventIconView::LoadBattlePassIcon() {
    if (!BattlePassManager::Instance()->IsActive()) return;
    m_BPSprite = Resources::Load<Sprite>(BattlePassManager::Instance()->GetIconPath());
    if (m_BPSprite) m_bpIcon->SetSprite(m_BPSprite);
}

void LiveEventIconView::UpdateDAZTimer() {
    const auto events = GameEventsManagersController::Instance();
    // Which panel is active is decided elsewhere; this only reads it. If both were active, only
    // the first would be refreshed.
    if (m_dazPanel->ActiveSelf()) {
        m_dazTimer->SetText(FormatTimeSpan(events->GetTimeLeft()));
        const Ref<Sprite> icon = events->GetEventIcon();
        m_dazImage->SetSprite(icon);
        m_dazImage->SetEnabled(icon != nullptr);  // an event without an icon shows none, not a bare square
    } else if (m_4RovizPanel->ActiveSelf()) {
        m_4RovizTimer->SetText(FormatTimeSpan(events->GetTimeLeft()));
    }
}

void LiveEventIconView::UpdateAFK() {
    const Handle<AFKManager>& expeditions = AFKManager::Instance();
    const bool active = expeditions && expeditions->IsActive();
    if (m_afkButton->ActiveSelf() != active) m_afkButton->SetActive(active);
    if (!active) return;
    // Before the first batch the time left is far below zero: it saturates, as a count of seconds must.
    const int secondsLeft =
        static_cast<int>(std::clamp(expeditions->GetTimeLeftResetMissions().TotalSeconds(),
                                    double{std::numeric_limits<int>::min()}, double{std::numeric_limits<int>::max()}));
    // The fraction of a second is cut off, so 0.5 seconds left counts as 0 and already shows the
    // notification. Timer and notification are exact opposites.
    m_afkTimer->GetGameObject()->SetActive(secondsLeft > 0);
    m_afkNotification->SetActive(secondsLeft <= 0);
    if (secondsLeft > 0) m_afkTimer->SetText(Util::TimeLeftToString(secondsLeft));
}
