/*
 * Steps an AnimControl through swim, wait1, turn and wait2, then starts over. Update counts
 * unpaused time and Enter makes the call that belongs to the new step. The AnimControl must sit on
 * the same object, as it is used without a check.
 */
#include "creatures/ai/AnimDebug.h"

#include "app/boot/App.h"
#include "creatures/ai/AnimControl.h"
#include "engine/core/Register.h"

REGISTER(AnimDebug) { FIELD(m_testVerticalTurn); }

namespace {
constexpr float kStepSeconds = 2;
}

void AnimDebug::Start() {
    m_animControl = GetComponent<AnimControl>();
    Enter(State::swim);
}

void AnimDebug::Update() {
    if (App::paused()) return;
    timer += Time::Delta();
    if (timer >= kStepSeconds) NextState();
}

void AnimDebug::NextState() {
    // After wait2 the cycle returns to swim, so `finished` is not entered from here. A full round
    // takes about 8 seconds.
    Enter(state >= State::wait2 ? State::swim : static_cast<State>(static_cast<int>(state) + 1));
}

void AnimDebug::Enter(State next) {
    using TurnType = AnimControl::TurnType;
    state = next;
    timer = 0;
    // The wait steps start no clip: wait1 lets the swim loop run on, and wait2 keeps the rotation
    // that the turn has reached.
    if (state == State::swim) m_animControl->PlaySwim(0);
    if (state == State::turn) m_animControl->PlayTurn(m_testVerticalTurn ? TurnType::vertical : TurnType::horizontal);
    if (state == State::wait2) m_animControl->KeepTurnRotation();
}
