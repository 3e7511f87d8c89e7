/*
 * Runs the daily chest from touch to close. TryOpenChest holds the shark, turns the camera and
 * plays the lid, then schedules FinishedOpenChest, which grants the reward and shows its popup.
 * The paths out of FinishedOpenChest lead to CloseChest, whose routine undoes the hold and the
 * camera override, so a new early exit must call it too.
 */
#include "liveops/props/TreasureChest.h"

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "engine/animation/Animation.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "liveops/rewards/Popup_DailyReward.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "ui/framework/PopupManager.h"

REGISTER(TreasureChest) {
    FIELD(m_openCloseToggle);
    MESSAGE(FinishedOpenChest);
}

namespace {

constexpr const char* kOpenClip = "open";
constexpr const char* kSparklesName = "sparkles";
constexpr float kCameraBack = 13;          // units towards the viewer
constexpr float kAfterOpenSeconds = 0.5f;  // the lid settles before the reward shows
constexpr float kCloseDelay = 0.5f;

}  // namespace

void TreasureChest::Start() {
    m_Instance = this;
    m_animation = GetComponentInChildren<Animation>(Inactive::Include);
    // The sparkles are looked up beside the chest, under its parent; a chest without a parent, or
    // without that child, simply has none.
    if (const Handle<Transform> parent = GetTransform()->Parent()) {
        if (const Handle<Transform> sparkles = parent->Find(kSparklesName)) m_particles = sparkles->GetGameObject();
    }
}

void TreasureChest::InitialiseParticles() {
    if (m_particles) m_particles->SetActive(true);
}

void TreasureChest::TryOpenChest() {
    // m_wasOpened is set below and not cleared on closing, so repeated touches during or after the
    // opening do nothing.
    if (m_wasOpened || DailyRewardManager::Instance()->CalculateDailyRewardDaysPassed() < 1) return;
    InitialiseParticles();
    if (const Handle<Tarvo::Player>& shark = GameLogic::player()) shark->SetSharkCanMove(false);
    m_wasOpened = true;
    // Stays 0 without an animation or an "open" clip, and the reward then follows after the
    // settling time alone. A 2-second clip gives 2 + 0.5 = 2.5 seconds.
    float openLength = 0;
    if (m_animation) {
        if (const Ref<AnimationState> open = m_animation->State(kOpenClip)) {
            open->speed = 1;
            openLength = open->Length();
        }
        m_animation->Play(kOpenClip);
    }
    const Vector3 at = GetTransform()->Position();
    if (App::soundPlayer()) App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_TreasureChestOpening, at);
    if (const Handle<GameCamera>& camera = GameLogic::gameCamera()) {
        camera->m_overrideDesiredPosition = at + Vector3(0, 0, -kCameraBack);
    }
    SetParticlesEmitting(true);
    CallLater({this, &TreasureChest::FinishedOpenChest}, openLength + kAfterOpenSeconds);
}

void TreasureChest::FinishedOpenChest() {
    DailyRewardManager& rewards = *DailyRewardManager::Instance();
    // With nothing left to pay (collected meanwhile), the shark must not stay held and the camera turned.
    if (rewards.CalculateDailyRewardDaysPassed() <= 0) {
        CloseChest();
        return;
    }
    // Granted before the popup is fetched, so a missing popup costs the player only the display,
    // not the reward.
    rewards.GiveRewardAndIncreaseCycle(rewards.CalculateDayToReward(), EDailyRewardOrigin::IngameChest);
    const auto popup = PopupManager::Instance()->GetPopup<Popup_DailyReward>(EPopupType::DailyReward);
    if (!popup) {
        CloseChest();
        return;
    }
    popup->Setup();
    const Handle<GameObject> shown = popup->GetGameObject();
    // The object is captured so that the close takes off the pause stack exactly what was put on
    // it below.
    popup->ShowPopup({this, [this, shown](ECloseAction) {
                          App::RemoveFromPauseStack(shown);
                          CloseChest();
                      }});
    App::AddToPauseStack(shown);
}

void TreasureChest::CloseChest() { StartRoutine(Closing()); }

// Player and camera are fetched again after the wait, as either may have gone in the meantime.
Routine TreasureChest::Closing() {
    co_await Seconds(kCloseDelay);
    if (const Handle<Tarvo::Player>& shark = GameLogic::player()) {
        shark->SetSharkCanMove(true);
        shark->ResetVelocity();
    }
    if (m_animation) {
        if (const Ref<AnimationState> open = m_animation->State(kOpenClip)) {
            // The opening clip doubles as the closing one: played backwards, it has to start from
            // its end, since from time 0 there would be nothing left to play.
            open->speed = -1;
            open->time = open->Length();
        }
        m_animation->Play(kOpenClip);
    }
    if (const Handle<GameCamera>& camera = GameLogic::gameCamera()) camera->m_overrideDesiredPosition.reset();
    SetParticlesEmitting(false);
}

// Reaches the particle systems anywhere under the chest's parent, inactive ones included.
void TreasureChest::SetParticlesEmitting(bool emitting) {
    const Handle<Transform> parent = GetTransform()->Parent();
    if (!parent) return;
    for (const Handle<ParticleSystem>& system : parent->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        system->emissionEnabled = emitting;
        if (emitting) {
            system->Play();
        } else {
            system->Stop();
        }
    }
}
