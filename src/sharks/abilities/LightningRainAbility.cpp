/*
 * A fixed pool of bolts is created once at the start and reused by two modes that share
 * m_isPlaying and the strike box. In a run, OnActivateAbility starts a timed routine that raises
 * m_isPlaying; Update then sends idle bolts at edible things in the box until the time is up, and
 * a second pass of the same routine ends the rain. In the main menu two routines hand over to each
 * other while bolts fall at random places. StopAbility is the shared way back to the idle state.
 */
#include "sharks/abilities/LightningRainAbility.h"

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "creatures/ai/AI.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/world/SharkCage.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/ChangeSkin.h"
#include "sharks/abilities/LightningController.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

namespace {

constexpr float kMenuDepth = 7.63f;
constexpr float kRunMargin = 100;  // pixels
constexpr float kOriginJitter = 3;
constexpr float kDemoDepthJitter = 3;
constexpr int kPlayerLayer = 8;
constexpr int kMostColliders = 30;

// A discount on the viking is enough by itself; without one, the shark must have full shark
// visibility. Either singleton may be absent, which counts as a no from that source.
bool VikingShows() {
    const Ref<SharkDiscountsManager> discounts = SharkDiscountsManager::Instance();
    if (discounts && discounts->GetSharkDiscountIfExists(SharkType::viking, false)) return true;
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    return sharks && sharks->GetSharkVisibility(SharkType::viking) == SecretSharkVisibility::shark;
}

}  // namespace

REGISTER(LightningRainAbility) {
    FIELD(m_lightningPrefab);
    FIELD(m_maxLightnings);
    FIELD(m_duration);
    FIELD(IsMainMenu);
    OPTIONAL_FIELD(m_changeSkin);
    FIELD(m_initialTime);
    FIELD(m_demoDuration);
    FIELD(TIME_RUNAS);
}

// The order of the last steps matters: BuildStrikeBox measures through the camera that
// ChooseCamera picks, and StopAbility needs the pool filled to put each bolt to rest.
void LightningRainAbility::Start() {
    const Handle<GameObject> parent = GameObject::Create("LightningsParent");
    const Handle<SharksCarouselManager> carousel = IsMainMenu ? SharksCarouselManager::Instance() : nullptr;
    if (carousel) carousel->OnStartScroll += {this, &LightningRainAbility::OnCarouselStartScroll};
    if (IsMainMenu) {
        if (const Handle<GameObject> background = GameObject::Find("Background")) {
            parent->GetTransform()->SetParent(background->GetTransform());
        }
    }
    // The pool never grows afterwards, so m_maxLightnings is also the limit on bolts falling at
    // one time: with 10, an eleventh creature waits until a bolt is free.
    for (int i = 0; i < m_maxLightnings; ++i) {
        const Handle<LightningController> bolt =
            Instantiate(m_lightningPrefab, {.position = kZero3, .rotation = kIdentity});
        m_lightningControllers.push_back(bolt);
        bolt->SetEnabled(false);
        if (IsMainMenu) bolt->GetGameObject()->SetLayer(kPlayerLayer);
        bolt->GetTransform()->SetParent(parent->GetTransform());
    }
    ChooseCamera();
    BuildStrikeBox();
    m_anim = GetComponentInChildren<Animation>();
    StopAbility(false);
}

// Outside a run the main camera comes first, and the carousel's own camera is the fallback. m_cam
// may still be null afterwards, so its users test it.
void LightningRainAbility::ChooseCamera() {
    if (Tarvo::AbilityHelpers::InGame()) {
        m_cam = GameLogic::gameVantorCamera();
        return;
    }
    m_cam = Camera::Main();
    if (m_cam) return;
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    if (carousel && carousel->m_sharksCamTransform) m_cam = carousel->m_sharksCamTransform->GetComponent<Camera>();
}

// The box is measured once, from Start, so a later change of camera distance or screen size does
// not alter it. Without a camera it has no size. m_animControl is looked up here for a run only,
// which is why the menu shark skips the roar steps elsewhere.
void LightningRainAbility::BuildStrikeBox() {
    float depth = kMenuDepth;
    float margin = 0;
    if (!IsMainMenu) {
        m_animControl = GetComponentInParent<AnimControl>();
        // For a camera that looks along positive z, minus its own z is its distance to the plane z
        // = 0, where the screen corners are then projected.
        if (m_cam) depth = -m_cam->GetTransform()->Position().z;
        margin = kRunMargin;
    }
    if (!m_cam) {
        m_boxExtends = kZero3;
        return;
    }
    const Vector3 low = m_cam->ScreenToWorldPoint({margin, 0, depth});
    // On a 1920 by 1080 screen in a run the corners are (100, 0) and (1820, 980), so the box spans
    // 1720 by 980 pixels turned into world units.
    const Vector3 high = m_cam->ScreenToWorldPoint(
        {static_cast<float>(m_cam->PixelWidth()) - margin, static_cast<float>(m_cam->PixelHeight()) - margin, depth});
    m_boxExtends = high - low;
}

void LightningRainAbility::OnActivateAbility() {
    m_currentTime = 0;
    m_isActivating = true;
    m_closing = false;
    if (m_animControl) {
        m_animControl->PlaySimpleOneShot(AnimControl::State::roar, AnimControl::AnimID::transform,
                                         AnimControl::AnimID::none, AnimControl::kDefaultBlend, 0, false);
    }
    StartRoutine(Activation());
}

// This serves both the opening and the closing roar, waiting TIME_RUNAS each time so that the
// change falls inside the clip. m_closing tells the two apart.
Routine LightningRainAbility::Activation() {
    co_await Seconds(TIME_RUNAS);
    // UpdateRun clears m_isActivating when the roar finishes, so an opening roar shorter than
    // TIME_RUNAS also ends here, without any rain.
    if (!m_isActivating || m_closing) {
        StopAbility(true);
        co_return;
    }
    EnableVisualEffect(true);
    // EyesEnabled stands for a glow lit by boosting. If it is set, eyes and skin have already
    // changed and must not start their blend again; the rain does not set it itself.
    if (!EyesEnabled) {
        EnableEyesEffects(true);
        if (m_changeSkin) m_changeSkin->StartBlendTextures(false);
    }
    m_isPlaying = true;
    if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage()) {
        messages->ShowMessage(ScreenMessage::EPresetStyle::InfoMiddle,
                              Localization::instance()->Get("IG_TEXTPULSE_VIKING_LIGHTING"), messages->m_defaultColor,
                              messages->m_defaultMaterial);
    }
}

void LightningRainAbility::Update() {
    if (IsMainMenu) return UpdateDemo();
    UpdateRun();
}

void LightningRainAbility::UpdateRun() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    // This runs before the pause and player tests, so a finished roar gives way to swimming even
    // when the rest of the update is skipped.
    if (m_animControl && m_animControl->state() == AnimControl::State::roar && m_animControl->isFinished()) {
        player && player->isBeached() ? m_animControl->PlayBeached() : m_animControl->PlaySwim(0);
        m_isActivating = false;
    }
    if (App::paused() || !player) return;
    if (player->isDead() && m_isPlaying) {
        // Cleared first, because StopAbility leaves the eyes lit while this flag is set.
        EyesEnabled = false;
        StopAbility(true);
        return;
    }
    UpdateEyeGlow();
    if (!m_isPlaying) return;
    // The clock keeps running during the closing roar. With m_duration 8 and TIME_RUNAS 0.55,
    // strikes end at 8 seconds and the rain is stopped at about 8.55.
    m_currentTime += Time::Delta();
    if (m_currentTime < m_duration) return Strike();
    // During a gold rush only the flag drops: there is no closing roar, and bolts already falling
    // are not stopped here.
    if (player->m_goldRushAbility && player->m_goldRushAbility->IsAbilityActive()) {
        m_isPlaying = false;
        return;
    }
    CloseRain();
}

// The glow goes out only when boost, rain and gold rush are all over. A boost that ends in
// mid-rain therefore keeps EyesEnabled set until the first update after the rain.
void LightningRainAbility::UpdateEyeGlow() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    const bool goldRush = player->m_goldRushAbility && player->m_goldRushAbility->IsAbilityActive();
    if (EyesEnabled && !player->isBoosting() && !m_isPlaying && !goldRush) {
        EyesEnabled = false;
        EnableEyesEffects(false);
        if (m_changeSkin) m_changeSkin->StartBlendTextures(true);
    } else if (!EyesEnabled && player->isBoosting()) {
        EyesEnabled = true;
        EnableEyesEffects(true);
        if (m_changeSkin) m_changeSkin->StartBlendTextures(false);
    }
}

/// The rain's time is up: the activation clip plays again, and the routine ends the rain, as the activation is long
/// over (also for a shark without that clip, whose activation never ends by itself).
void LightningRainAbility::CloseRain() {
    // UpdateRun comes here each frame until the routine clears m_isPlaying; without this test
    // every frame would restart the roar and start another routine.
    if (m_closing) return;
    m_closing = true;
    if (m_animControl) {
        m_animControl->PlaySimpleOneShot(AnimControl::State::roar, AnimControl::AnimID::transform,
                                         AnimControl::AnimID::none, AnimControl::kDefaultBlend, 0, false);
    }
    StartRoutine(Activation());
}

// Runs every frame of the rain. The sweep first drops creatures that no longer exist, since
// RemoveTargetFromList cannot look up a target that is gone.
void LightningRainAbility::Strike() {
    std::erase_if(m_targets, [](const Handle<GameObject>& target) { return !target; });
    std::array<Handle<Collider>, kMostColliders> found;
    const int count = Physics::OverlapBox(GetTransform()->Position(), m_boxExtends, kIdentity, found, kStrikeLayers);
    const float top = m_cam ? m_cam->GetTransform()->Position().y + m_boxExtends.y : m_boxExtends.y;
    const float z = GetTransform()->Position().z;
    for (int i = 0; i < count; ++i) {
        const Handle<Collider>& collider = found[static_cast<size_t>(i)];
        if (!collider) continue;
        if (const Handle<AI> ai = collider->GetComponent<AI>(); ai && ai->OnHitDone()) continue;
        const Handle<Edible> edible = collider->GetComponentInParent<Edible>();
        // A creature with several colliders is found several times in one pass. It joins m_targets
        // at the first, so the others do not spend more bolts on it.
        const bool free = edible && std::ranges::find(m_targets, edible->GetGameObject()) == m_targets.end();
        if (free) {
            const auto bolt =
                std::ranges::find_if(m_lightningControllers, [](const auto& one) { return !one->IsPlaying; });
            // With no idle bolt the creature is left out of m_targets, so a later frame can still
            // pick it.
            if (bolt == m_lightningControllers.end()) continue;
            m_targets.push_back(edible->GetGameObject());
            LightningController& controller = **bolt;
            controller.Target = edible->GetTransform();
            const Vector3 at = edible->GetTransform()->Position();
            // Both ends of the beam are set before Play, and take the shark's z so that the bolt
            // falls in its plane. Only the upper end is jittered, so the lower one stays on the
            // creature.
            if (controller.Lightning) {
                controller.Lightning->m_origin = {at.x + Random::Range(-kOriginJitter, kOriginJitter), top, z};
                controller.Lightning->m_target = {at.x, at.y, z};
            }
            controller.Play();
            // The stun takes its length from the bolt's Duration, read after Play so that it
            // belongs to this bolt and not to the previous one.
            edible->OnLaserStun(controller.Duration, true);
            controller.OnFinish = {this, &LightningRainAbility::RemoveTargetFromList};
            continue;
        }
        if (const Handle<SharkCage> cage = collider->GetComponentInParent<SharkCage>()) cage->OnSelfDestruct(nullptr);
    }
}

void LightningRainAbility::RemoveTargetFromList(Handle<Transform> target) {
    if (!target) return;
    std::erase(m_targets, target->GetGameObject());
}

// Start passes false, as there is no changed skin to blend back yet; the other calls here pass
// true.
void LightningRainAbility::StopAbility(bool blendTexture) {
    m_isPlaying = false;
    for (const Handle<LightningController>& bolt : m_lightningControllers) {
        if (!bolt) continue;
        bolt->Stop();
        bolt->CancelCalls();
    }
    EnableVisualEffect(false);
    // A boost still under way keeps its glow, and UpdateEyeGlow puts it out later.
    if (!EyesEnabled) EnableEyesEffects(false);
    if (blendTexture && m_changeSkin) m_changeSkin->StartBlendTextures(true);
}

// Only the bolts and effects end here. The demo routine is stopped by UpdateDemo once the selected
// shark changes.
void LightningRainAbility::OnCarouselStartScroll(SharkType /*shark*/) {
    if (m_isPlaying) StopAbility(true);
}

void LightningRainAbility::UpdateDemo() {
    if (!Tarvo::AbilityHelpers::InFrontEnd() || !VikingShows()) return;
    if (!mMenuMain) mMenuMain = UIMenu_Main::Current();
    if (!mMenuMain) return;
    // mIsSelected remembers the last answer, so each branch runs once per change of selection and
    // not every frame.
    if (mIsSelected && mMenuMain->CurrentShark != SharkType::viking) {
        mIsSelected = false;
        // The routine is stopped before the rain, or it could raise m_isPlaying again after the
        // viking has left the stage.
        if (m_playCoroutine) m_playCoroutine.Stop();
        StopAbility(true);
    } else if (!mIsSelected && mMenuMain->CurrentShark == SharkType::viking) {
        mIsSelected = true;
        m_playCoroutine = StartRoutine(EnableDemo(m_initialTime));
    }
    if (m_isPlaying) DemoBolt();
}

// Starts at most one bolt a frame, so the pool fills over several frames and the bolts do not all
// fall together.
void LightningRainAbility::DemoBolt() {
    const auto bolt = std::ranges::find_if(m_lightningControllers, [](const auto& one) { return !one->IsPlaying; });
    if (bolt == m_lightningControllers.end() || !m_cam) return;
    const Vector3 camera = m_cam->GetTransform()->Position();
    const float z = GetTransform()->Position().z;
    const float x = camera.x + Random::Range(-m_boxExtends.x, m_boxExtends.x);
    LightningController& controller = **bolt;
    if (controller.Lightning) {
        controller.Lightning->m_origin = {x + Random::Range(-kOriginJitter, kOriginJitter), camera.y + m_boxExtends.y,
                                          z};
        controller.Lightning->m_target = {x, camera.y - m_boxExtends.y, z};
    }
    controller.Play();
    const Handle<Transform> pose = controller.GetTransform();
    const Vector3 at = pose->Position();
    pose->SetPosition({at.x, at.y, Random::Range(-kDemoDepthJitter, kDemoDepthJitter)});
}

// Falls back to TIME_RUNAS when the clip is missing, which makes the remaining waits in the demo
// routines zero, not negative.
float LightningRainAbility::RunasLength() const {
    const Ref<AnimationClip> clip = m_anim ? m_anim->GetClip("Runas") : nullptr;
    return clip ? clip->length : TIME_RUNAS;
}

// With a clip of 1.5 seconds the rain starts 0.55 into it and the swim follows 0.95 later. Adding
// the 5 seconds of DisableDemo and its own 0.55, the rain lasts 6.5 seconds.
Routine LightningRainAbility::EnableDemo(float wait) {
    co_await Seconds(wait);
    if (m_anim) m_anim->Play("Runas");
    co_await Seconds(TIME_RUNAS);
    if (m_changeSkin) m_changeSkin->StartBlendTextures(false);
    m_isPlaying = true;
    EnableVisualEffect(true);
    co_await Seconds(RunasLength() - TIME_RUNAS);
    if (m_anim) m_anim->Play("Swim Fast");
    // The handle always moves on to the half that runs next, so UpdateDemo can stop the cycle at
    // whatever point it has reached.
    m_playCoroutine = StartRoutine(DisableDemo(m_demoDuration));
}

Routine LightningRainAbility::DisableDemo(float wait) {
    co_await Seconds(wait);
    if (m_anim) m_anim->Play("Runas");
    co_await Seconds(TIME_RUNAS);
    StopAbility(true);
    co_await Seconds(RunasLength() - TIME_RUNAS);
    if (m_anim) m_anim->Play("Swim");
    m_playCoroutine = StartRoutine(EnableDemo(m_demoDuration));
}

// Only the menu shark subscribed in Start, so only it has a delegate to take back. The carousel
// may already be gone by now.
void LightningRainAbility::OnDestroy() {
    if (!IsMainMenu) return;
    if (const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance()) {
        carousel->OnStartScroll -= {this, &LightningRainAbility::OnCarouselStartScroll};
    }
}
