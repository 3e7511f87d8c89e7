/*
 * Plays a clip when the shark enters, then waits for it to end and for a countdown before it can
 * be set off again.
 */
#include "creatures/triggers/AnimationTrigger.h"

#include "creatures/ai/Encounters.h"
#include "engine/animation/Animation.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"

REGISTER(AnimationTrigger) {
    FIELD(m_clipName);
    FIELD(m_timeToTrigger);
}

void AnimationTrigger::Start() { m_anim = GetComponentInChildren<Animation>(); }

void AnimationTrigger::Update() {
    // The flag is set only after OnTriggerEnter has tested m_anim, so the handle is not null here.
    if (m_animationPlaying && !m_anim->IsPlaying()) m_animationPlaying = false;
    // The order matters: CountDown is not reached while armed or playing, so the rest begins after
    // the clip.
    if (m_canTrigger || m_animationPlaying || !Encounters::CountDown(m_currentTime)) return;
    m_canTrigger = true;
    m_currentTime = m_timeToTrigger;
}

void AnimationTrigger::OnTriggerEnter(Handle<Collider> other) {
    if (!m_canTrigger || !other->CompareTag("Player") || m_clipName.empty() || !m_anim) return;
    m_anim->Play(m_clipName);
    m_canTrigger = false;
    m_animationPlaying = true;
    OnTriggerAction();
}
