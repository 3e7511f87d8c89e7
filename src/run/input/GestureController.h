/*
 * Declares the gesture states and a base component that derived classes complete with `DoGesture`,
 * called with the settled state on each frame in which touches are detected.
 */
#pragma once

#include <array>

#include "foundation/Prelude.h"
#include "ui/hud/TouchState.h"

// The order matters: the first four values serve as finger bits 0 to 3, and the last one sizes the
// event table.
ENUM(GestureState, none, finger1down, finger2down, finger1and2down, maxGestureStates);

/// The base of components that react to one or two fingers being held.
class GestureController : public Component {
public:
    static constexpr int m_maxTouches = 2;

    void Reset();
    void UpdateTouchState();
    void UpdateGestureState();
    void CheckForStateChange(GestureState from, GestureState to);

protected:
    static constexpr size_t kStateCount = static_cast<size_t>(GestureState::maxGestureStates);

    virtual void DoGesture(GestureState state) = 0;
    virtual bool ShouldDetectTouches() { return false; }
    void Update() override;

    std::array<TouchState, m_maxTouches> m_currentTouchState{};
    std::array<Vector2, m_maxTouches> m_currentTouchPos{};
    // Where each finger was pressed; it stays after the release until the next press or `Reset`.
    std::array<Vector2, m_maxTouches> m_initialTouchPos{};
    GestureState m_currentGestureState = GestureState::none;
    std::array<std::array<Action<>, kStateCount>, kStateCount> m_gestureChangeEvent;  // [from][to]

    REGISTERED(GestureController, Component);
};
