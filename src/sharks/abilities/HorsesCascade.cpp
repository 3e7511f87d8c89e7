/*
 * Fires a cascade as a chain of timed steps, each scheduling the next: SetAbility, PlayVfx,
 * OnFinishMovement, EnableShoot. m_canShoot stays false from the first step to the last, so one
 * chain runs at a time; with the default recharge that takes 0.5 + 3 + 5 = 8.5 seconds. The skin's
 * glow is blended alongside to show the phase. The carousel component shares none of this state
 * and repeats a similar show in a routine while its shark is selected.
 */
#include "sharks/abilities/HorsesCascade.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AnimControl.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "run/player/Player.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/ChangeSkin.h"

namespace {

constexpr Vector3 kCascadeOnCamera{-18, 0, 13};
constexpr float kWindUp = 0.5f;     // seconds from the shot to the horses
constexpr float kPowerSeconds = 3;  // that the horses follow the shark
constexpr float kFiringGlowSeconds = 0.2f;
constexpr float kDemoPause = 5;
constexpr float kDemoFirstWait = 0.5f;
constexpr float kDemoSettle = 0.2f;

}  // namespace

REGISTER(HorsesCascade) {
    FIELD(m_coolDownTime);
    OPTIONAL_FIELD(m_audioSource);
    FIELD(m_powerPrefab);
    FIELD(m_changeSkin);
    MESSAGE(PlayVfx);
    MESSAGE(OnFinishMovement);
    MESSAGE(EnableShoot);
}

REGISTER(HorsesCascadeMenu) {
    OPTIONAL_FIELD(m_vfx);
    FIELD(m_changeSkin);
}

void HorsesCascade::Start() {
    m_animControl = GetComponentInParent<AnimControl>();
    // From here on the field holds the copy, so showing, hiding and destroying it leave the
    // template alone.
    m_powerPrefab = Instantiate(m_powerPrefab);
    m_vfx = m_powerPrefab->GetComponentInChildren<ParticleSystem>(Inactive::Include);
    if (m_vfx && GameLogic::gameCamera()) {
        // Under the camera the particles keep their place on the screen, but they no longer belong
        // to the copy: hiding the copy doesn't hide them, and OnDestroy has to destroy them
        // separately.
        m_vfx->GetTransform()->SetParent(GameLogic::gameCamera()->GetTransform());
        m_vfx->GetTransform()->SetLocalPosition(kCascadeOnCamera);
    }
    m_powerPrefab->SetActive(false);
    EnableVisualEffect(true);
    BlendGlow(kFiringGlowSeconds, false);
}

void HorsesCascade::BlendGlow(float seconds, bool inverse) {
    // One field holds the duration for both directions, so it is set on each call; a shot after a
    // recharge would otherwise blend over 5 seconds instead of 0.2.
    m_changeSkin->m_materialInterpolationDuration = seconds;
    m_changeSkin->StartBlendTextures(inverse);
}

bool HorsesCascade::SetAbility(bool turnOn) {
    // Turning the power off cuts nothing short: a cascade under way runs to its end.
    if (!turnOn || !m_canShoot) return false;
    m_canShoot = false;
    m_animControl->PlaySimpleOneShot(AnimControl::State::shoot, AnimControl::AnimID::custom0);
    CallLater({this, &HorsesCascade::PlayVfx}, kWindUp);
    EnableVisualEffect(false);
    BlendGlow(kFiringGlowSeconds, true);
    return true;
}

void HorsesCascade::PlayVfx() {
    CallLater({this, &HorsesCascade::OnFinishMovement}, kPowerSeconds);
    m_isShooting = true;
    // Moved before it is shown, so the horses don't appear where the last cascade ended.
    if (const auto& player = GameLogic::player()) m_powerPrefab->GetTransform()->SetPosition(player->position());
    m_powerPrefab->SetActive(true);
    if (m_vfx) m_vfx->Play();
    App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_hyppocampus_power, m_audioSource);
}

void HorsesCascade::LateUpdate() {
    if (App::paused() || !m_isShooting) return;
    if (const auto& player = GameLogic::player()) m_powerPrefab->GetTransform()->SetPosition(player->position());
}

// The glow comes back over exactly the recharge, so the skin says when the power is ready again.
void HorsesCascade::OnFinishMovement() {
    m_powerPrefab->SetActive(false);
    CallLater({this, &HorsesCascade::EnableShoot}, m_coolDownTime);
    BlendGlow(m_coolDownTime, false);
    m_isShooting = false;
}

void HorsesCascade::EnableShoot() {
    m_canShoot = true;
    EnableVisualEffect(true);
}

void HorsesCascade::OnDestroy() {
    if (m_vfx) Destroy(m_vfx->GetGameObject());
    if (m_powerPrefab) Destroy(m_powerPrefab);
}

void HorsesCascadeMenu::Awake() {
    if (Rozu::_FlowManager && Rozu::_FlowManager->State == FlowManager::EState::ResultsScreen) {
        return SetEnabled(false);
    }
    m_anim = GetComponentInParent<Animation>();
}

void HorsesCascadeMenu::Update() {
    const auto carousel = SharksCarouselManager::Instance();
    m_isSelected = carousel && carousel->ActiveShark == SharkType::hyppocampus;
    // Only a change of selection acts, so the demonstration isn't started again on each frame.
    if (m_isSelected == m_oldSelected) return;
    m_oldSelected = m_isSelected;
    if (m_isSelected) {
        StartRoutine(Demo(kDemoFirstWait));
    } else {
        // The routine may be cut off in the middle of the attack clip, so the swim is put back
        // here.
        StopAllRoutines();
        if (m_anim) m_anim->Play("swim");
    }
}

Routine HorsesCascadeMenu::Demo(float wait) {
    for (;; wait = kDemoPause) {
        co_await Seconds(wait);
        m_changeSkin->StartBlendTextures(false);
        co_await Seconds(m_changeSkin->m_materialInterpolationDuration + kDemoSettle);
        if (m_anim) m_anim->CrossFade("SpecialAttack");
        co_await Seconds(kWindUp);
        m_changeSkin->StartBlendTextures(true);
        if (m_vfx) m_vfx->Play();
        while (m_anim && m_anim->IsPlaying()) co_await NextFrame();
        if (m_anim) m_anim->CrossFade("swim");
    }
}
