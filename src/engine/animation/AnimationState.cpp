/*
 * Keeps the clock, weight and fade of one clip for its player. Begin and Halt switch it on and
 * off, Advance moves it each frame, and Retire, called after the pose is sampled, switches it off
 * when it is done.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/ClipEvents.h"

namespace engine {

AnimationState::AnimationState(Ref<AnimationClip> clip) : wrapMode(clip->wrapMode), m_clip(std::move(clip)) {}

void AnimationState::SetWeight(float weight) {
    m_weight = m_targetWeight = weight;
    m_fadeSpeed = 0;
}

void AnimationState::Begin() {
    // A clip that ran out starts over only if its time is still where it stopped; a time set since
    // then is kept. Played backwards, it goes on from the end it reached.
    if (m_ranOutAt == time && speed >= 0) time = 0;
    m_ranOutAt.reset();
    if (!enabled) SetWeight(0);
    enabled = true;
}

void AnimationState::Halt() {
    enabled = false;
    time = 0;
    m_ranOutAt.reset();
    SetWeight(0);
}

void AnimationState::FadeTo(float weight, float seconds) {
    m_targetWeight = weight;
    // The speed is for a full weight, so fading from 0.5 to 0 over 1 second takes half a second.
    m_fadeSpeed = 1 / seconds;
}

void AnimationState::Advance(float deltaTime, DueEvents& events) {
    if (m_fadeSpeed > 0) m_weight = MoveTowards(m_weight, m_targetWeight, m_fadeSpeed * deltaTime);
    if (m_ranOutAt == time) return;
    const float step = speed * deltaTime;
    const float from = time;
    time += step;
    const bool runsOut = wrapMode == WrapMode::Once && step != 0 && (step > 0 ? time >= Length() : time <= 0);
    events.Collect(*m_clip, wrapMode, from, runsOut ? time + step : time);
    // Both get the same clamped value, so the exact comparisons with m_ranOutAt hold until someone
    // changes the time.
    if (runsOut) m_ranOutAt = time = Clamp(time, 0, Length());
}

// A one-shot that runs out while it fades out keeps its last pose until the fade is over, or the blend would jump.
void AnimationState::Retire() {
    const bool isFadingOut = m_fadeSpeed > 0 && m_targetWeight == 0;
    if (isFadingOut && m_weight == 0) Halt();
    if (!isFadingOut && m_ranOutAt == time) enabled = false;
}

}  // namespace engine
