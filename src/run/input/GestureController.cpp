/*
 * Follows two fingers from frame to frame and turns them into one gesture state.
 * `UpdateTouchState` has to run before `UpdateGestureState`, which reads the slots it fills.
 * Nothing happens until a derived class overrides `ShouldDetectTouches`.
 */
#include "run/input/GestureController.h"

#include "engine/core/Register.h"
#include "run/input/GameInput.h"

REGISTER(GestureController) {}

// Fires no change event, even if a gesture was under way.
void GestureController::Reset() {
    m_currentTouchState = {};
    m_currentTouchPos = m_initialTouchPos = {};
    m_currentGestureState = GestureState::none;
}

void GestureController::Update() {
    if (!ShouldDetectTouches()) return;
    UpdateTouchState();
    UpdateGestureState();
}

void GestureController::UpdateTouchState() {
    for (int finger = 0; finger < m_maxTouches; ++finger) {
        const TouchState now = GameInput::CheckTouchState(finger);
        TouchState& slot = m_currentTouchState[finger];
        // A release without a known press is ignored, and a released slot takes a new press only
        // after it has passed through none or held.
        const bool follows = now == TouchState::held || slot == TouchState::held ||
                             (now == TouchState::pressed && slot == TouchState::none) ||
                             (now == TouchState::released && slot == TouchState::pressed) ||
                             (now == TouchState::none && slot == TouchState::released);
        if (!follows) continue;
        slot = now;
        const Vector2 position = GameInput::touchPosition()[finger];
        if (now == TouchState::pressed) m_initialTouchPos[finger] = position;
        if (now == TouchState::pressed || now == TouchState::held) m_currentTouchPos[finger] = position;
    }
}

void GestureController::UpdateGestureState() {
    int heldFingers = 0;  // a bit for each, as the states are numbered
    for (int finger = 0; finger < m_maxTouches; ++finger) {
        const TouchState slot = m_currentTouchState[finger];
        // While either finger is in transition, the old gesture stands and `DoGesture` is not
        // called.
        if (slot == TouchState::pressed || slot == TouchState::released) return;
        if (slot == TouchState::held) heldFingers |= 1 << finger;
    }
    // Finger 0 gives 1, finger 1 gives 2, and both give 3, `finger1and2down`.
    const auto state = static_cast<GestureState>(heldFingers);
    // Handlers run before the new state is stored, so `m_currentGestureState` still shows them the
    // old one.
    CheckForStateChange(m_currentGestureState, state);
    m_currentGestureState = state;
    DoGesture(state);
}

void GestureController::CheckForStateChange(GestureState from, GestureState to) {
    if (from != to) m_gestureChangeEvent[static_cast<size_t>(from)][static_cast<size_t>(to)]();
}
