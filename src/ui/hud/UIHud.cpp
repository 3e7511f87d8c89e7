/*
 * Puts the state of a run on screen: callers push numbers and flags in, and the setters write them
 * straight to labels, bars, particles and objects. Awake first wires the live event's score and
 * activity, then decides whether the token panel serves the battle pass or a game event; both
 * steps touch the live event's score label, so their order counts. The event's announcement runs
 * as a routine. The recording blink has no loop here and moves on when its owner calls it.
 */
#include "ui/hud/UIHud.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/powerups/PowerUpViewInGame.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/liveevents/LiveEventSession.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "run/state/GameLogic.h"
#include "sharks/powerups/PowerUpsManager.h"
#include "ui/transitions/Subject.h"
#include "ui/widgets/UIColorFX.h"
#include "ui/widgets/UIFillBar.h"

using TransitionFramework::SubjectChangedEventArgs;

namespace {

constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr float kFullBoost = 100;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr float kTimeBlinkScale = 1.5f;
constexpr float kTimeBlinkSeconds = 0.1f;
// Four yoyo loops of 0.1 s go out and back twice in 0.4 s. An even count brings the label back to
// its first scale and colour.
constexpr int kTimeBlinkLoops = 4;
// Four blinks, lit for 0.5 s and dark for 0.5 s, take 4 s in all.
constexpr int kLiveEventBlinks = 4;
constexpr float kLiveEventBlinkSeconds = 0.5f;

}  // namespace

REGISTER(UIHud) {
    FIELD(m_score);
    FIELD(m_time);
    FIELD(m_superSharksKilled);
    FIELD(m_specialWorldTime);
    FIELD(m_level);
    FIELD(m_levelProgress);
    FIELD(m_health);
    FIELD(m_boost);
    FIELD(m_goldRush);
    FIELD(m_shield);
    FIELD(m_goldRushFill);
    // The optional fields may be unset, so the methods that use them test them first.
    OPTIONAL_FIELD(m_missionsButton);
    OPTIONAL_FIELD(m_mapButton);
    FIELD(m_recording);
    FIELD(m_liveEventOn);
    FIELD(m_liveEventOff);
    FIELD(m_bpPanel);
    OPTIONAL_FIELD(m_missionsParticle);
    OPTIONAL_FIELD(m_levelUpParticle);
    FIELD(m_recordingLed);
    FIELD(m_recLabel);
    FIELD(m_recordingBlingDuration);
    FIELD(m_liveEventScoreLabel);
    FIELD(m_liveEventActiveLabel);
    FIELD(m_bpIcon);
    FIELD(m_bpCounter);
    FIELD(m_powerUpTemplate);
}

void UIHud::Awake() {
    // SetUpLiveEvent ends by switching the score label off, and SetUpTokens may switch it on for a
    // game event's message. The other way round, that message would be hidden.
    SetUpLiveEvent();
    SetUpTokens();
}

void UIHud::SetUpLiveEvent() {
    if (App::gameLogic()) m_liveEventSession = App::gameLogic()->LiveEventSession();
    const bool isJam = static_cast<bool>(GameEventsManagersController::Instance()->GameEventManager.As<DAZManager>());
    // The session drives the labels only while neither the battle pass nor the jam is on;
    // otherwise no subscription is made.
    if (m_liveEventSession && !BattlePassManager::Instance()->IsActive() && !isJam) {
        m_liveEventSession->CurrentScoreSubject()->Changed +=
            {this, [this](auto&) { m_liveEventScoreLabel->SetText(m_liveEventSession->GetLocalisedHUDScore()); }};
        m_liveEventSession->Active()->Changed +=
            {this, [this](SubjectChangedEventArgs<bool>& change) { OnLiveEventActiveChanged(change.NewValue); }};
    }
    m_liveEventOn->SetActive(static_cast<bool>(m_liveEventSession));
    m_liveEventOff->SetActive(!m_liveEventSession);
    // A current event without a session still keeps the "off" object on show. Its parent is
    // hidden, with what lies beneath it, when there is neither, or when the loop count is 1.
    const bool hasEvent = m_liveEventSession || Tarvo::LiveEventsManager::Instance()->CurrentLiveEvent();
    if (!hasEvent || TarvoAnalytics::m_GameLoopCount == 1)
        m_liveEventOff->GetTransform()->Parent()->GetGameObject()->SetActive(false);
    m_liveEventActiveLabel->SetEnabled(false);
    m_liveEventScoreLabel->SetEnabled(false);
}

void UIHud::SetUpTokens() {
    BattlePassManager* battlePass = BattlePassManager::Instance();
    const auto events = GameEventsManagersController::Instance();
    // The pass counts its tokens here while it is active, has some left to collect and no game
    // event is being played.
    const bool collectsPassTokens =
        battlePass->IsActive() && !battlePass->AllTokensCollected() && !events->IsPlayingGameEvent;
    if (collectsPassTokens) {
        m_bpIcon->SetSprite(Resources::Load<Sprite>(battlePass->GetIconPath()));
        battlePass->UpdateHud();
    } else if (events->IsPlayingGameEvent && events->GameEventManager) {
        m_liveEventScoreLabel->SetEnabled(true);
        m_liveEventScoreLabel->SetText(events->GameEventManager->GetEventMessage());
    }
    // The panel counts the pass's tokens, or else a game event's own: without an event that wants it, it stays for
    // the pass.
    m_bpPanel->SetActive(collectsPassTokens || events->ShowTokensHud());
    // This comes after the pass's branch, so where both apply the event's icon is the one that
    // stays.
    if (events->ShowTokensHud()) {
        m_bpIcon->SetSprite(events->GetEventIcon());
        events->GameEventManager->UpdateHud();
    }
}

void UIHud::OnLiveEventActiveChanged(bool active) {
    if (active) {
        StartRoutine(BlinkLiveEvent());
    } else {
        m_liveEventScoreLabel->SetEnabled(false);
    }
}

// The session is asked again before each blink, since the event may end during the waits. The
// score label comes on after the last blink, and then only if the event is still active.
Routine UIHud::BlinkLiveEvent() {
    for (int blink = 0; blink < kLiveEventBlinks && m_liveEventSession->IsActive(); ++blink) {
        m_liveEventActiveLabel->SetEnabled(true);
        co_await Seconds(kLiveEventBlinkSeconds);
        m_liveEventActiveLabel->SetEnabled(false);
        co_await Seconds(kLiveEventBlinkSeconds);
    }
    if (m_liveEventSession->IsActive()) m_liveEventScoreLabel->SetEnabled(true);
}

void UIHud::StopLiveEventBlink() {
    StopAllRoutines();
    // The routine may have been cut while the label was lit, so it is put out by hand.
    m_liveEventActiveLabel->SetEnabled(false);
}

std::string UIHud::FormatSeconds(float seconds, bool addHoursIfNeeded) {
    // The fraction is cut off, so 59.9 gives 00:59. With 3725 s the remainder within the hour is
    // 125 s, which makes 02:05, and with hours wanted the result is 1:02:05.
    const int whole = static_cast<int>(seconds);
    const std::string clock =
        Format("{0:00}:{1:00}", whole % kSecondsPerHour / kSecondsPerMinute, whole % kSecondsPerMinute);
    return addHoursIfNeeded && whole >= kSecondsPerHour ? Concat(whole / kSecondsPerHour, ":", clock) : clock;
}

void UIHud::SetTime(float seconds) { m_time->SetText(FormatSeconds(seconds, true)); }

void UIHud::StartTimeBlink() {
    // A blink that began in the middle of another would leave the label large and yellow.
    Tweens::Complete(m_time);
    // The tint belongs to the label and the scale to its transform, so both have to be completed.
    Tweens::Complete(m_time->GetTransform());
    Tweens::Scale(m_time->GetTransform(), kTimeBlinkScale, kTimeBlinkSeconds)
        ->SetLoops(kTimeBlinkLoops, LoopType::Yoyo);
    Tweens::Tint(Handle<Graphic>(m_time), kYellow, kTimeBlinkSeconds)->SetLoops(kTimeBlinkLoops, LoopType::Yoyo);
}

void UIHud::SetSpecialWorldtime(float seconds) {
    m_specialWorldTime->SetEnabled(seconds > 0);
    m_specialWorldTime->SetText(FormatSeconds(seconds, true));
}

void UIHud::SetHealthBarSize(float maximum) { m_health->SetMaxValue(maximum); }

void UIHud::SetHealth(float health) { m_health->SetValue(health); }

// The bar is fixed at 100 whatever size is passed.
void UIHud::SetBoostBarSize(float) { m_boost->SetMaxValue(kFullBoost); }

void UIHud::SetBoost(float boost) { m_boost->SetValue(boost); }

void UIHud::SetShieldBarSize(float maximum) { m_shield->SetMaxValue(maximum); }

void UIHud::SetShield(float shield) { m_shield->SetValue(shield); }

void UIHud::SetGoldRush(float fill) { m_goldRush->SetValue(fill); }

void UIHud::SetGoldRushActive(bool active) { m_goldRush->GetGameObject()->SetActive(active); }

void UIHud::SetGoldRushBlink(bool plain) { m_goldRushFill->SetBrightness(plain ? 0 : 1); }

void UIHud::SetScore(int64_t score) {
    // The number is kept because the label holds just its formatted text, such as 1,234,567 in an
    // English culture.
    m_currentScore = score;
    m_score->SetText(ToText(score, "N0", Localization::instance()->CurrentCultureInfo()));
}

void UIHud::SetPointsLabelBigFlashing(bool flashing) {
    m_score->SetColor(flashing ? kYellow : Color::kWhite);
    m_score->GetTransform()->SetLocalScale(Vector3(flashing ? m_scoreLabelSizeDuringGoldRush : 1));
}

void UIHud::SetScoreActive(bool active) { m_score->SetEnabled(active); }

void UIHud::SetLevel(int level) {
    m_level->SetText(ToText(level));
    // The burst needs a running game and a level above 1, so setting level 1 stays quiet.
    const bool inGame = Rozu::_FlowManager && Rozu::_FlowManager->State == FlowManager::EState::InGame;
    if (inGame && level > 1 && m_levelUpParticle) m_levelUpParticle->Play();
}

void UIHud::SetLevelProgress(float progress) { m_levelProgress->SetFillAmount(progress); }

void UIHud::SetSuperSharksKilled(int killed) { m_superSharksKilled->SetText(ToText(killed)); }

void UIHud::ShowMapButton(bool show) {
    if (!m_mapButton) return;
    m_mapButton->SetActive(show);
    if (show) m_liveEventActiveLabel->SetEnabled(false);
}

void UIHud::ShowMissionsButton(bool show) {
    if (m_missionsButton) m_missionsButton->SetActive(show);
}

void UIHud::SetMissionButtonPulse(bool pulse) {
    if (m_missionsParticle) pulse ? m_missionsParticle->Play() : m_missionsParticle->Stop();
}

void UIHud::ShowRecordButton(bool show) { m_recording->SetActive(show); }

void UIHud::StartRecording() { m_recordingLed->SetEnabled(true); }

void UIHud::UpdateRecordingBlink() {
    m_recordingBlinkTimer += Time::Delta();
    if (m_recordingBlinkTimer < m_recordingBlingDuration) return;
    m_recordingBlinkTimer = 0;
    m_recordingState = !m_recordingState;
    m_recLabel->SetEnabled(m_recordingState);
}

void UIHud::ResetRecording() {
    // With the state off, the first flip of the next recording lights the label.
    m_recordingState = false;
    m_recordingBlinkTimer = 0;
    m_recordingLed->SetEnabled(false);
    m_recLabel->SetEnabled(false);
}

void UIHud::UpdateBPTokenCounter(int tokens) { m_bpCounter->SetText(ToText(tokens)); }

Vector3 UIHud::GetBPTokenWorldPos() const { return m_bpIcon->GetTransform()->Position(); }

void UIHud::PopuplatePowerUps() {
    if (!m_powerUpTemplate) return;
    m_powerUpTemplate->SetActive(true);
    const auto& powerUps = PowerUpsManager::Instance();
    // Without a manager the list is empty and no icon is made.
    for (const auto& powerUp : powerUps ? powerUps->m_savePowerUps : PowerUpsManager::TransactionList{}) {
        const Handle<GameObject> icon = Instantiate(m_powerUpTemplate, m_powerUpTemplate->GetTransform()->Parent());
        icon->GetComponent<PowerUpViewInGame>()->Setup(powerUp);
    }
    // The template goes once its copies exist, so the icons can be made one time only.
    DestroyImmediate(m_powerUpTemplate);
}
