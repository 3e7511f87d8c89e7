/*
 * Holds a charged blast and a set of sweeping rays. FireHeatBeat locks the shark in place and
 * starts Loading; Update then moves to Explode when the charge is full, and back to None once the
 * blast object is gone, which frees the shark. In the main menu the same component only plays a
 * demo of it, driven by routines. The rays are switched by ActivateRaysOfExtintion, swing to and
 * fro in Update while active, and share with the blast the choice of rest clip.
 */
#include "sharks/abilities/HeartBeatAbility.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/sound/SoundEffect.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/hazards/MineExplosion.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/abilities/AtomicBreathAbility.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "ui/hud/UIHudManager.h"

namespace {

constexpr float kFirstDemoWait = 0.5f;
constexpr float kNextDemoWait = 5;
constexpr float kDemoBurstAfter = 0.9f;
constexpr float kDemoBeatLength = 1.2f;
constexpr float kDemoFade = 0.5f;
constexpr float kGlowOn = 1.5f;
const PropertyId kEmission("_EmissionIntensity");

using Anim = AnimControl::AnimID;
using AnimState = AnimControl::State;

// A shark on land must not fall back to its swimming clip.
void PlayRest(AnimControl& control, const Tarvo::Player& shark) {
    shark.isBeached() ? control.PlayBeached() : control.PlaySwim();
}

}  // namespace

REGISTER(HeartBeatAbility) {
    FIELD(m_loadingTime);
    OPTIONAL_FIELD(m_explosionPrefab);
    FIELD(m_explosionParticle);
    FIELD(m_chargeParticle);
    FIELD(IsMainMenu);
}

REGISTER(RaysOfExtintion) {
    FIELD(m_raysVfx);
    FIELD(m_moveTimer);
    FIELD(m_minAngle);
    FIELD(m_maxAngle);
    FIELD(m_maxRayDistance);
    FIELD(m_rayRadius);
    FIELD(m_hornShine);
    FIELD(m_renderer);
}

// The menu model is driven by a plain Animation, the one in the run by an AnimControl, so only one
// of the two handles is set.
void HeartBeatAbility::Awake() {
    if (IsMainMenu) {
        m_anim = GetComponentInChildren<Animation>(Inactive::Include);
    } else {
        m_animControl = GetComponentInParent<AnimControl>(Inactive::Include);
    }
    const Handle<Tarvo::Player> shark = GetComponentInParent<Tarvo::Player>(Inactive::Include);
    // Sources are collected from the whole shark when there is one, not just from this object. The
    // code below takes index 1, so adding or reordering sources on the shark changes which one
    // plays the charge.
    m_audioSources =
        (shark ? shark->GetGameObject() : GetGameObject())->GetComponentsInChildren<AudioSource>(Inactive::Include);
}

void HeartBeatAbility::Start() {
    if (!IsMainMenu) MakeBlast();
}

// The blast is made ahead and kept inactive until the charge is full. With no prefab the handle
// stays empty, and WaitForBlast then ends the use at its first call.
void HeartBeatAbility::MakeBlast() {
    if (!m_explosionPrefab) return;
    m_currentExplosion = Instantiate(m_explosionPrefab);
    m_currentExplosion->GetGameObject()->SetActive(false);
}

void HeartBeatAbility::FireHeatBeat() {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (!shark || shark->isDead()) return;
    m_state = EStates::Loading;
    m_currentTime = 0;
    IsInUse = true;
    // Movement stays locked until WaitForBlast sees the blast gone, so any new way out of this
    // sequence must unlock it as well.
    shark->SetSharkCanMove(false);
    if (UIHudManager::Instance()) UIHudManager::Instance()->SetAbilityAmount(0);
    if (m_animControl)
        m_animControl->PlaySimpleOneShot(AnimState::shoot, shark->isBeached() ? Anim::custom5 : Anim::custom4);
    if (App::soundPlayer() && m_audioSources.size() > 1) {
        App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_luminite_charge, m_audioSources[1]);
    }
    m_chargeParticle->Play();
}

void HeartBeatAbility::Update() {
    if (IsMainMenu) {
        UpdateDemo();
        return;
    }
    if (App::paused()) return;
    if (m_state == EStates::Loading)
        Charge();
    else if (m_state == EStates::Explode)
        WaitForBlast();
}

void HeartBeatAbility::Charge() {
    m_currentTime += Time::Delta();
    if (m_currentTime <= m_loadingTime) return;
    m_state = EStates::Explode;
    m_currentTime = 0;
    if (m_currentExplosion) {
        m_currentExplosion->m_deathCause = DeathCause::HeartBeat;
        m_currentExplosion->GetGameObject()->SetActive(true);
        // Placed only now, because the object was created earlier and the shark has moved since.
        m_currentExplosion->GetTransform()->SetPosition(m_explosionParticle->GetTransform()->Position());
        m_currentExplosion->Configure(false, true);
    }
    if (m_audioSources.size() > 1) m_audioSources[1]->Stop();
    m_explosionParticle->Play();
    m_chargeParticle->Stop();
}

void HeartBeatAbility::WaitForBlast() {
    if (m_currentExplosion) return;  // it removes itself at the end of its life
    m_state = EStates::None;
    m_currentTime = 0;
    // A fresh blast is prepared for the next use, as the last one has destroyed itself.
    MakeBlast();
    IsInUse = false;
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (!shark) return;
    // Movement is given back even to a dead shark, but the rest clip below is not played over its
    // death.
    shark->SetSharkCanMove(true);
    if (m_animControl && !shark->isDead()) PlayRest(*m_animControl, *shark);
}

void HeartBeatAbility::UpdateDemo() {
    if (!Tarvo::AbilityHelpers::InFrontEnd() || !Tarvo::AbilityHelpers::CarouselDemoUnlocked(SharkType::luminite)) {
        return;
    }
    if (!Tarvo::AbilityHelpers::FindMainMenu(mMenuMain)) return;
    const bool current = mMenuMain->CurrentShark == SharkType::luminite;
    // mIsSelected remembers the last frame's answer, so the demo starts once on arrival at this
    // shark and stops once on leaving it.
    if (current && !mIsSelected) {
        mIsSelected = true;
        mDemoCoroutine = StartRoutine(Demo(kFirstDemoWait));
    } else if (!current && mIsSelected) {
        mIsSelected = false;
        StopRoutine(mDemoCoroutine);
        if (m_anim) m_anim->Play("swim");
    }
}

Routine HeartBeatAbility::Demo(float wait) {
    while (true) {
        co_await Seconds(wait);
        if (m_anim) m_anim->Play("heartbeat");
        if (Rozu::_Instance && App::soundPlayer() && m_audioSources.size() > 1) {
            App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_luminite_charge, m_audioSources[1]);
        }
        m_chargeParticle->Play();
        // A routine of its own, so its wait runs beside the one below: the burst comes at 0.9 s,
        // 0.3 s before the fade back to swimming at 1.2 s.
        StartRoutine(BurstAfterCharge());
        co_await Seconds(kDemoBeatLength);
        if (m_anim) m_anim->CrossFade("swim", kDemoFade);
        // Only the first showing comes after the short wait. From then on a beat starts every 1.2
        // + 5 = 6.2 seconds.
        wait = kNextDemoWait;
    }
}

Routine HeartBeatAbility::BurstAfterCharge() {
    co_await Seconds(kDemoBurstAfter);
    m_chargeParticle->Stop();
    m_explosionParticle->Play();
}

void RaysOfExtintion::Awake() {
    // At least three timers, whatever the count says, which also makes the write to index 1 below
    // valid.
    m_currentTime.assign(std::max(m_raysCount, 3), 0);
    // The second ray starts halfway through its sweep, so it does not move in step with the
    // others, which start at m_maxAngle.
    m_currentTime[1] = m_moveTimer * 0.5f;
    m_moveDown.resize(m_currentTime.size(), false);
    for (const Handle<Tarvo::AtomicBreathAbility>& ray : m_raysVfx) {
        ray->m_deathCause = DeathCause::RaysOfExtintion;
        ray->SetMaxDistance(m_maxRayDistance);
        ray->SetRadius(m_rayRadius);
    }
    m_animControl = GetComponentInParent<AnimControl>(Inactive::Include);
    m_material = m_renderer->OwnMaterial();
    ID_EMISSION_VALUE = kEmission.Index();
}

// Can only switch the rays off; turning them on takes a direct call to ActivateRaysOfExtintion.
// The answer is false in both cases.
bool RaysOfExtintion::SetAbility(bool turnOn) {
    if (!turnOn) ActivateRaysOfExtintion(false);
    return false;
}

void RaysOfExtintion::ActivateRaysOfExtintion(bool on) {
    for (const Handle<Tarvo::AtomicBreathAbility>& ray : m_raysVfx) ray->SetAbility(on);
    IsActive = on;
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (on) {
        LoopShooting();
        m_hornShine->Play();
    } else {
        if (m_animControl && shark) {
            // The shooting loop may have covered the death clip, so a dead shark is sent back to
            // dying instead of to rest.
            if (shark->isDead()) {
                m_animControl->PlayDie(shark->isBeached());
            } else {
                PlayRest(*m_animControl, *shark);
            }
        }
        m_hornShine->Stop();
    }
    m_material->SetFloat(kEmission, on ? kGlowOn : 0);
}

void RaysOfExtintion::LoopShooting() {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (!m_animControl || !shark) return;
    m_animControl->PlaySimpleLoop(AnimState::shoot, shark->isBeached() ? Anim::custom3 : Anim::custom6);
}

void RaysOfExtintion::Update() {
    // The timers stand still while the rays are off or the game is paused, so a sweep resumes at
    // the angle where it stopped.
    if (!IsActive || App::paused()) return;
    for (size_t i = 0; i < m_raysVfx.size() && i < m_currentTime.size(); ++i) {
        m_currentTime[i] += Time::Delta();
        const float t = Clamp01(m_currentTime[i] / m_moveTimer);
        // With m_moveDown set the angle runs from minimum to maximum, otherwise from maximum to
        // minimum. Between -30 and 30, a quarter of the way gives -15 when set and 15 when not.
        const float angle =
            m_moveDown[i] ? m_minAngle + t * (m_maxAngle - m_minAngle) : m_maxAngle + t * (m_minAngle - m_maxAngle);
        // The turn comes after the angle is worked out, so this frame still shows the exact end of
        // the sweep, which is where the next one begins.
        if (m_currentTime[i] >= m_moveTimer) {
            m_currentTime[i] = 0;
            m_moveDown[i] = !m_moveDown[i];
        }
        const Handle<Transform> beam = m_raysVfx[i]->GetTransform();
        const Vector3 euler = beam->LocalEulerAngles();
        beam->SetLocalEulerAngles({euler.x, euler.y, angle});
    }
    // Asked for again every frame so that the clip changes when the shark slides on to land or
    // back into the water while shooting.
    LoopShooting();
}
