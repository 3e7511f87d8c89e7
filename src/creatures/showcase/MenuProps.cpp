/*
 * Animates small showcase objects, each component working alone with its own timers and state.
 * Most prepare an animation or an instance in Start and then let Update count time and switch
 * clips or phases. Some steps are driven from outside Update: ChangeSwim, FinishAnimation and
 * OnChange_Anim are registered as messages, and TweenTricks gets its values from a tween through
 * Output.
 */
#include "creatures/showcase/MenuProps.h"

#include <algorithm>

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "app/sound/SoundPlayer.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "ui/transitions/TweenFactory.h"

REGISTER(MenuBrothersPower) {
    FIELD(m_animator);
    FIELD(m_animBoss);
    FIELD(m_animBrother1);
    FIELD(m_animBrother2);
    FIELD(m_idleTime);
    FIELD(m_playingTime);
    MESSAGE(ChangeSwim);
}

REGISTER(SharkBoxBrain) { FIELD(m_rattleChance); }

REGISTER(SharkinatorEye) {
    FIELD(m_eyeGO);
    FIELD(m_minRandTime);
    FIELD(m_maxRandTime);
}

REGISTER(TicketAnimation) {
    FIELD(m_sprite);
    FIELD(m_anim);
    FIELD(m_scaleFrom);
    FIELD(m_scaleTo);
    FIELD(m_scaleDuration);
    FIELD(m_goDuration);
    MESSAGE(FinishAnimation);
}

REGISTER(ChangeAnim) {
    FIELD(anim);
    MESSAGE(OnChange_Anim);
}

REGISTER(TweenRotation) {
    FIELD(m_rotationSpeed);
    FIELD(axis);
}

REGISTER(TweenTricks) { FIELD(m_localYPositionCurve); }

namespace {

constexpr const char* kCrateIdle = "crate idle";
constexpr const char* kCrateShake = "crate shake";
const Vector3 kEyePlace{1.7f, -0.54f, -1.28f};

bool InFrontEnd() { return Rozu::_FlowManager && Rozu::_FlowManager->State == FlowManager::EState::InFrontEnd; }

void PlayClip(const Handle<Animation>& animation, std::string_view clip) {
    if (animation) animation->Play(clip);
}

}  // namespace

void MenuBrothersPower::Update() {
    // Outside the front end the timer and the state stand still, and resume where they were.
    if (!InFrontEnd()) return;
    const Handle<SharksCarouselManager> carousel = SharksCarouselManager::Instance();
    if (carousel && carousel->ActiveShark == SharkType::cookieCutter) {
        m_currentTime -= Time::Delta();
        if (m_currentTime > 0) return;
        // From None the first countdown is kStartDelay and leads to Playing. After that Playing
        // and Idle alternate, by default 5 seconds each.
        if (m_currentState == EState::Playing) {
            SetStateIdle(m_idleTime);
        } else {
            SetStatePlaying();
        }
        return;
    }
    if (m_currentState == EState::None) return;
    // SetStateNone touches no animation, so a running effect goes through idle first to send the
    // Stop trigger and bring back the swim clips. The time of 0 is overwritten at once by
    // SetStateNone.
    if (m_currentState == EState::Playing) SetStateIdle(0);
    SetStateNone();
}

void MenuBrothersPower::SetStatePlaying() {
    m_currentTime = m_playingTime;
    m_currentState = EState::Playing;
    m_animator->SetTrigger("Start");
}

void MenuBrothersPower::SetStateIdle(float time) {
    m_currentState = EState::Idle;
    m_currentTime = time;
    m_animator->SetTrigger("Stop");
    PlayOnAll("Swim 01", "Swim 02", "Swim 03");
}

void MenuBrothersPower::SetStateNone() {
    // Sets the delay ready for the next time the cookie cutter comes to the front.
    m_currentTime = kStartDelay;
    m_currentState = EState::None;
}

// Changes the clips only. The state and timer stay, so the playing time still decides when
// SetStateIdle restores the swimming.
void MenuBrothersPower::ChangeSwim() { PlayOnAll("Swim Boost", "Bite Boost", "Bite Boost"); }

void MenuBrothersPower::PlayOnAll(std::string_view boss, std::string_view brother1, std::string_view brother2) {
    PlayClip(m_animBoss, boss);
    PlayClip(m_animBrother1, brother1);
    PlayClip(m_animBrother2, brother2);
}

void SharkBoxBrain::Start() {
    const Handle<Transform> crate = GetTransform()->Find("crate");
    m_anim = crate ? crate->GetGameObject()->GetComponent<Animation>() : nullptr;
    if (!m_anim) return;
    // The shake sits on a higher layer than the looping idle and is played with StopSameLayer, so
    // it does not stop the idle, which shows again when the single shake ends.
    if (const Ref<AnimationState> idle = m_anim->State(kCrateIdle)) {
        idle->layer = 1;
        idle->wrapMode = WrapMode::Loop;
    }
    if (const Ref<AnimationState> shake = m_anim->State(kCrateShake)) {
        shake->layer = 2;
        shake->wrapMode = WrapMode::Once;
    }
    m_anim->Play(kCrateIdle);
}

void SharkBoxBrain::Update() {
    const Handle<Transform> parent = GetTransform()->Parent();
    // The crate counts as on show only while its parent's local x is exactly 0, so it does not
    // rattle while sliding past.
    if (!m_anim || !parent || parent->LocalPosition().x != 0) return;
    // The chance is drawn every frame, so the rate follows the frame rate: 0.0025 at 60 frames a
    // second averages one rattle in about 6.7 seconds. A running shake is not restarted.
    if (Random::Value() >= m_rattleChance || m_anim->IsPlaying(kCrateShake)) return;
    m_anim->Play(kCrateShake, PlayMode::StopSameLayer);
    if (App::soundPlayer())
        App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_CrateRattle, GetTransform()->Position());
}

void SharkinatorEye::Start() {
    const Handle<Transform> parent = GetTransform()->Parent();
    const Handle<Transform> socket = parent ? parent->Find("EyePos") : nullptr;
    // Without the prefab or the socket m_eyeEffect stays null, and Update counts on without
    // playing anything.
    if (!m_eyeGO || !socket) return;
    m_eyeInstance = Instantiate(m_eyeGO, socket);
    m_eyeInstance->GetTransform()->SetLocalPosition(kEyePlace);
    m_eyeInstance->GetTransform()->SetLocalScale(kOne3);
    m_eyeEffect = m_eyeInstance->GetComponentInChildren<ParticleSystem>();
    m_maxDurationTime = Random::Range(m_minRandTime, m_maxRandTime);
}

void SharkinatorEye::Update() {
    if (App::paused()) return;
    m_timer += Time::Delta();
    if (m_timer <= m_maxDurationTime) return;
    m_timer = 0;
    m_maxDurationTime = Random::Range(m_minRandTime, m_maxRandTime);
    if (m_eyeEffect) m_eyeEffect->Play();
}

void SharkinatorEye::OnDestroy() {
    // The eye hangs from a socket found through the parent, not from this object, so it is removed
    // explicitly.
    if (m_eyeInstance) Destroy(m_eyeInstance);
}

void TicketAnimation::Start() {
    // Holds the tearing clip still until the ticket has reached the corner.
    if (m_anim) m_anim->speed = 0;
    GetTransform()->SetLocalScale(kZero3);
    if (const Handle<GameCamera>& camera = GameLogic::gameCamera()) m_cam = camera->VantorCamera();
    // Parenting comes before m_origin is read, so that the origin is in the camera's space and the
    // ticket moves along with the camera.
    if (m_cam) GetTransform()->SetParent(m_cam->GetTransform());
    m_origin = GetTransform()->LocalPosition();
}

void TicketAnimation::Update() {
    if (App::paused()) return;
    m_currentTimer += Time::Delta();
    switch (m_state) {
        case EState::scaleUp: {
            // Halfway through the default 0.3 seconds the share is 0.5, and the clamp keeps a long
            // frame from overshooting m_scaleTo.
            const float share = std::clamp(m_currentTimer / m_scaleDuration, 0.0f, 1.0f);
            GetTransform()->SetLocalScale(m_scaleFrom + (m_scaleTo - m_scaleFrom) * share);
            if (m_currentTimer < m_scaleDuration) return;
            m_currentTimer = 0;
            m_state = EState::goBottomLeft;
            if (m_cam) {
                // The z of a screen point is its distance from the camera. Reusing it keeps the
                // ticket at its present depth, while the target lies kCornerPixels in from the
                // left and bottom edges.
                const float depth = m_cam->WorldToScreenPoint(GetTransform()->Position()).z;
                const Vector3 corner = m_cam->ScreenToWorldPoint({kCornerPixels, kCornerPixels, depth});
                // Converted to camera space to match m_origin, as Update blends the two as local
                // positions.
                m_dest = m_cam->GetTransform()->InverseTransformPoint(corner);
            }
            return;
        }
        case EState::goBottomLeft: {
            const float share = std::clamp(m_currentTimer / m_goDuration, 0.0f, 1.0f);
            GetTransform()->SetLocalPosition(m_origin + (m_dest - m_origin) * share);
            if (m_currentTimer < m_goDuration) return;
            m_currentTimer = 0;
            m_state = EState::tear;
            if (m_anim) {
                m_anim->speed = 1;
                m_anim->Play("ticketAnimation");
            }
            return;
        }
        // Nothing is left to time here: the object lives until the clip calls FinishAnimation.
        case EState::tear: return;
    }
}

void TicketAnimation::FinishAnimation() { Destroy(GetGameObject()); }

void ChangeAnim::Start() {
    m_animNames.clear();
    if (anim) {
        for (const Ref<AnimationState>& state : anim->States()) m_animNames.push_back(state->Name());
    }
    m_animCount = static_cast<int>(m_animNames.size());
}

void ChangeAnim::OnChange_Anim() {
    // The count is above zero only if Start found a player with clips, so this test also covers a
    // null anim and the remainder by zero below.
    if (m_animCount == 0) return;
    anim->Play(m_animNames[static_cast<size_t>(m_animNum)]);
    // With three clips the calls play 0, 1, 2 and then 0 again.
    m_animNum = (m_animNum + 1) % m_animCount;
}

void TweenRotation::Update() { GetTransform()->Rotate(axis, m_rotationSpeed); }

void TweenTricks::Awake() { m_cachedTransform = GetTransform(); }

void TweenTricks::Start() {
    // The linear easing leaves the shape of the movement to the height curve, and the Cycle mode
    // repeats it.
    TransitionFramework::TweenFactory::ValueTo(GetGameObject(), 1, this, nullptr, 1,
                                               TransitionFramework::TweenFactory::GetEaserByName("Linear"),
                                               TransitionFramework::TimeBasedTransition::PlaybackMode::Cycle)
        ->Begin();
}

void TweenTricks::Output(float value) {
    m_currentTweenValue = value;
    // x and z are set to 0 on each step, so any sideways offset has to come from a parent.
    m_cachedTransform->SetLocalPosition({0, m_localYPositionCurve.Evaluate(value), 0});
}
