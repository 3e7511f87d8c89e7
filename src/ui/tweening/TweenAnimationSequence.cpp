/*
 * Holds two independent looping effects: one joins the object's tweens into a sequence, the other
 * fades a graphic by counting time in Update.
 */
#include "ui/tweening/TweenAnimationSequence.h"

#include "engine/core/Register.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

REGISTER(TweenAnimationSequence) {
    FIELD(m_interval);
    FIELD(m_loops);
}

void TweenAnimationSequence::Awake() {
    mSeq = Tweens::Sequence();
    for (const auto& animation : GetComponents<TweenAnimation>()) mSeq->Join(animation->GetTween());
    // Appended after the joined tweens, the interval is a pause between loops.
    mSeq->AppendInterval(m_interval)->SetLoops(m_loops)->SetTarget(this);
}

void TweenAnimationSequence::Play() {
    if (mSeq) mSeq->Play();
}

void TweenAnimationSequence::Pause() {
    if (mSeq) mSeq->Pause()->Rewind();
}

REGISTER(FadeTween) {
    FIELD(m_delay);
    FIELD(m_duration);
    FIELD(m_reverse);
}

void FadeTween::Awake() { m_view = GetComponent<Graphic>(); }

void FadeTween::Update() {
    m_delay -= Time::Delta();
    if (m_delay > 0) return;
    m_timer += Time::Delta();
    const float rest = m_duration - m_timer;
    // With a duration of 1 and a timer of 0.25, alpha is 0.75 going out and 0.25 coming in.
    m_view->SetAlpha(m_reverse ? 1 - rest : rest);
    if (m_timer >= m_duration) {
        m_timer = 0;
        m_reverse = !m_reverse;
    }
}
