/*
 * Alternates a menu shark between its swimming clip and randomly chosen showcase moves. LateUpdate
 * runs a timer for the current state, and Enter does each change: it fades to the new clip and
 * restarts the timer. Start also adds the configured events to the clips, and OnDestroy clears
 * them again. Through such a message a clip can reach EnableEffects, which switches particles and
 * a material blend; the controller switches them off itself when a move ends.
 */
#include "frontend/sharks/Menu_Shark_AnimationController.h"

#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kBlendSeconds = 0.1f;
constexpr float kFadeToShowcase = 0.3f;
constexpr float kFadeToSwim = 0.1f;

}  // namespace

REGISTER(VevararaEvolvedMenuAnimEvents) {
    OPTIONAL_FIELD(m_renderer);
    FIELD(m_vfx);
    // The cast picks the int overload, since a clip event carries its parameter as an int.
    MESSAGE_AS(static_cast<void (Self::*)(int)>(&Self::EnableEffects), "EnableEffects");
}

void VevararaEvolvedMenuAnimEvents::EnableEffects(bool enable) {
    for (const Handle<GameObject>& effect : m_vfx) {
        effect->SetActive(enable);
        if (const auto particles = effect->GetComponent<ParticleSystem>())
            enable ? particles->Play() : particles->Stop();
    }
    if (!m_renderer) return;
    const auto blend = [this](float value) { m_renderer->OwnMaterial()->SetFloat("_BlendValue", value); };
    // The blend starts from a fixed end and not from the current value: 0 to 1 when switching on,
    // 1 to 0 when switching off.
    Tweens::Float(enable ? 0 : 1, enable ? 1 : 0, kBlendSeconds, {this, blend})->SetEase(Ease::Linear);
}

REGISTER_AS(Menu_Shark_AnimationController::SelectAnimations, "SelectAnimations") {
    FIELD(m_selectAnimationName);
    FIELD(m_duration);
}

REGISTER_AS(Menu_Shark_AnimationController::AnimEventData, "AnimEventData") {
    FIELD(m_animName);
    FIELD(m_timePercent);
    FIELD(m_function);
    FIELD(m_param);
}

void Menu_Shark_AnimationController::AnimEventData::InitTimer(Animation& player) {
    const Ref<AnimationClip> clip = player.GetClip(m_animName);
    if (!clip) return;
    // The percentage runs from 0 to 100: 25 on a clip of 4 seconds puts the event at 1 second. A
    // clip that the player does not have is skipped.
    m_timeValue = clip->length * m_timePercent / 100;
    clip->events.push_back({m_timeValue, m_function, m_param});
}

void Menu_Shark_AnimationController::AnimEventData::RemoveAnimEvents(Animation& player) const {
    // Empties the clip's whole event list, so one entry is enough to clear a clip that several
    // entries name.
    if (const Ref<AnimationClip> clip = player.GetClip(m_animName)) clip->events.clear();
}

REGISTER(Menu_Shark_AnimationController) {
    FIELD(m_idleTime);
    FIELD(m_selectAnimations);
    FIELD(m_swimAnimName);
    OPTIONAL_FIELD(m_animEvents);
    FIELD(m_events);
}

void Menu_Shark_AnimationController::Awake() {
    // Outside the front end the component turns itself off.
    if (Rozu::_FlowManager->State != FlowManager::EState::InFrontEnd) SetEnabled(false);
    m_anim = GetComponentInChildren<Animation>();
}

void Menu_Shark_AnimationController::Start() {
    m_anim->Play(m_swimAnimName);
    m_animState = m_anim->State(m_swimAnimName);
    for (AnimEventData& event : m_events) event.InitTimer(*m_anim);
}

void Menu_Shark_AnimationController::OnDestroy() {
    if (!m_anim) return;
    for (const AnimEventData& event : m_events) event.RemoveAnimEvents(*m_anim);
}

void Menu_Shark_AnimationController::Enter(State state, const std::string& clip, float fadeSeconds) {
    m_anim->CrossFade(clip, fadeSeconds);
    m_animState = m_anim->State(clip);
    m_state = state;
    // Each state measures its own time, so the idle wait starts afresh after every move.
    m_timer = 0;
}

void Menu_Shark_AnimationController::LateUpdate() {
    m_timer += Time::Delta();
    if (m_state == State::Idle) {
        if (m_selectAnimations.empty() || !m_animState || m_timer <= m_idleTime) return;
        if (m_animState->NormalizedTime() < m_animState->Length()) return;
        // The choice is a plain draw, so the same move can come up twice running. It is kept as a
        // copy because the end test below needs its duration.
        m_currentAnim = m_selectAnimations[Random::Range(0, static_cast<int>(m_selectAnimations.size()))];
        return Enter(State::Selection, m_currentAnim.m_selectAnimationName, kFadeToShowcase);
    }
    // A duration of 2.5 ends the move once the timer reaches 2.5 seconds, even if the clip is
    // still running; 0 waits for the clip to stop.
    const bool ended = m_currentAnim.m_duration > 0 ? m_timer >= m_currentAnim.m_duration
                                                    : !m_anim->IsPlaying(m_currentAnim.m_selectAnimationName);
    if (!ended) return;
    Enter(State::Idle, m_swimAnimName, kFadeToSwim);
    // A move cut short by its duration may not reach a later event in its clip, so the effects are
    // switched off here.
    if (m_animEvents) m_animEvents->EnableEffects(false);
}
