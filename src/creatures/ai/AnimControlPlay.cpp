/*
 * Starts a creature's clips and records which state they stand for. The named calls choose a
 * state, clip and blend, then pass through the simple loop, simple one-shot or transition
 * starters, which store the state and update type before calling StartAnim. Transitions also queue
 * the clip that is to follow. Creatures with m_fakeSwim set skip several of these calls, so
 * callers cannot assume that the state has changed afterwards.
 */
#include "creatures/ai/AnimControl.h"

void AnimControl::PlaySimpleLoop(State state, AnimID anim, AnimID anim1, float blendTime, float layer1Weight) {
    m_state = state;
    m_updateType = UpdateType::simpleLoop;
    StartAnim(anim, anim1, false, blendTime, layer1Weight);
}

void AnimControl::PlaySimpleOneShot(State state, AnimID anim, AnimID anim1, float blendTime, float layer1Weight,
                                    bool reverse) {
    m_state = state;
    m_updateType = UpdateType::simpleOneShot;
    StartAnim(anim, anim1, false, blendTime, layer1Weight, reverse);
}

void AnimControl::PlayTransitionToOneShot(State state, AnimID transition, AnimID followUp, bool reverse) {
    PlayTransition(UpdateType::transitionToOneShot, state, transition, followUp, reverse);
}

void AnimControl::PlayTransitionToLoop(State state, AnimID transition, AnimID followUp, bool reverse) {
    PlayTransition(UpdateType::transitionToLoop, state, transition, followUp, reverse);
}

// Both kinds of transition meet here and differ only in the update type, which records whether the
// follow-up loops or runs once. The transition clip plays alone, with no second layer.
void AnimControl::PlayTransition(UpdateType type, State state, AnimID transition, AnimID followUp, bool reverse) {
    m_state = state;
    m_updateType = type;
    m_queuedAnim = followUp;
    StartAnim(transition, AnimID::none, false, kDefaultBlend, 0, reverse);
}

void AnimControl::PlaySwim(float fastSwimBlend) {
    // A fake swimmer starts no clip but still enters the swim state, so tests for State::swim hold
    // for it too.
    if (m_fakeSwim) {
        m_state = State::swim;
        m_updateType = UpdateType::none;
        return;
    }
    // A turn has just moved the body by half a circle, so a fade from its last pose would spin it back.
    const float blendTime = m_state == State::turn ? 0 : kDefaultBlend;
    PlaySimpleLoop(State::swim, AnimID::swim, m_hasFastSwim ? AnimID::fastSwim : AnimID::none, blendTime);
    // The blend weighs the second layer, so it is set after the start, and only when a fast swim
    // clip was given to that layer.
    if (m_hasFastSwim) SetFastSwimBlend(fastSwimBlend);
}

// One transition clip serves both ways: it runs forwards from swim to beached and in reverse from
// beached to swim. It plays only if the clip last started is the one being left; otherwise the
// target loop starts directly.
void AnimControl::PlayWalk(bool standup) {
    const State state = standup ? State::swim : State::beached;
    const AnimID from = standup ? AnimID::swim : AnimID::beached;
    const AnimID to = standup ? AnimID::beached : AnimID::swim;
    if (m_startedAnim0 == from) {
        PlayTransitionToLoop(state, AnimID::transitionSwimToWade, to, !standup);
    } else {
        PlaySimpleLoop(state, to);
    }
}

void AnimControl::PlayFastSwim() {
    if (!m_fakeSwim) PlaySimpleLoop(State::swim, AnimID::fastSwim);
}

void AnimControl::PlayIdle() {
    if (!m_fakeSwim) PlaySimpleLoop(State::idle, AnimID::idle);
}

void AnimControl::PlayShake() {
    if (!m_fakeSwim) PlaySimpleLoop(State::shake, AnimID::shake);
}

void AnimControl::PlayTurn(TurnType reqTurnType) {
    if (m_fakeSwim) return;
    // The turn type is stored ahead of the start, and the clip begins without a blend.
    m_turnType = reqTurnType;
    const AnimID clip = reqTurnType == TurnType::horizontal ? AnimID::horizontalTurn : AnimID::verticalTurn;
    PlaySimpleOneShot(State::turn, clip, AnimID::none, 0);
}

void AnimControl::PlayAttack(float blendTime) {
    PlaySimpleOneShot(State::attack, AnimID::attack, AnimID::none, blendTime);
}

void AnimControl::PlayAttackOnEarth(float blendtime) {
    if (IsAnimAvailable(AnimID::shoot)) {
        PlaySimpleOneShot(State::attack, AnimID::shoot, AnimID::none, blendtime);
    } else {
        // Without a shoot clip the ordinary attack starts unblended, and blendtime is not used.
        PlayAttack(0);
    }
}

void AnimControl::PlayDie(bool beached) {
    // A beached creature without a beachedDeath clip falls back to die. If that is unavailable as
    // well, nothing starts and the state stays as it was, so reaching State::die is not certain.
    const AnimID clip = beached && IsAnimAvailable(AnimID::beachedDeath) ? AnimID::beachedDeath : AnimID::die;
    if (IsAnimAvailable(clip)) PlaySimpleOneShot(State::die, clip);
}

void AnimControl::PlayHitReact() {
    // A whip is not interrupted by a hit.
    if (m_state != State::whip) PlaySimpleOneShot(State::hitReact, AnimID::hitReact);
}

void AnimControl::PlayBeached() {
    if (IsAnimAvailable(AnimID::beached)) PlaySimpleLoop(State::beached, AnimID::beached);
}

void AnimControl::PlayShoot(float blendTime) {
    PlaySimpleOneShot(State::shoot, AnimID::shoot, AnimID::none, blendTime);
}

// This is the clip of PlayWade run backwards; the blend and weight are spelled out only to reach
// the reverse argument.
void AnimControl::PlayLay() { PlaySimpleOneShot(State::lay, AnimID::custom0, AnimID::none, kDefaultBlend, 0, true); }

void AnimControl::PlayWade() { PlaySimpleOneShot(State::wade, AnimID::custom0); }

void AnimControl::PlayFall() { PlaySimpleOneShot(State::fall, AnimID::fall); }

// Flying counts as State::swim, so code that tests for swimming, such as the turn request in
// FishMovementControl, applies to flyers as well.
void AnimControl::PlayFly() { PlaySimpleLoop(State::swim, AnimID::fly); }

void AnimControl::PlayCrush() { PlaySimpleOneShot(State::boatCrush, AnimID::custom2); }

void AnimControl::PlaySaw() { PlaySimpleLoop(State::saw, AnimID::custom1); }

void AnimControl::PlayWhip() { PlaySimpleLoop(State::whip, AnimID::custom3, AnimID::none, 0); }

void AnimControl::PlayTransform() { PlaySimpleOneShot(State::transform, AnimID::transform); }
