#pragma once

#include <cstdint>

namespace Tarvo {

/// Tells a repeating routine that it has been stopped or restarted: the owner changes the state on every start and
/// stop, and the routine goes on only while the copy that it took still matches.
class TinyState {
public:
    void ChangeState() { m_currentState = (m_currentState + 1) % kStateCount; }
    bool IsInState(TinyState other) const { return m_currentState == other.m_currentState; }

private:
    static constexpr int kStateCount = 255;

    uint8_t m_currentState = 0;
};

}  // namespace Tarvo
