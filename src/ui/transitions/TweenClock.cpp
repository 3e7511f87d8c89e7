/*
 * Hands each time step to a clock's listeners and lets them add or remove listeners meanwhile.
 * Changes made during a tick wait in two side lists and are merged once the listener that made
 * them returns, so the main list does not shift under a running call. The interval and date-time
 * clocks add routines that call `OnTick`.
 */
#include "ui/transitions/TweenClock.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "foundation/logging/Debug.h"

REGISTER(TweenClock) {
    FIELD(m_name);
    FIELD(m_timeScale);
}
REGISTER(UpdateTweenClock) {}
REGISTER(FixedUpdateTweenClock) {}
REGISTER(IntervalClock) { FIELD(interval); }
REGISTER(DateTimeTweenClock) {}
REGISTER(TweenEaser) { FIELD(m_name); }
REGISTER(LinearTweenEaser) {}
REGISTER(AnimationCurveTweenEaser) { FIELD(m_animationCurve); }

void TweenClock::AddTicked(Action<float> listener) {
    (iterating ? m_tickListenersToAdd : m_tickListeners).push_back(std::move(listener));
    dirtyAddListeners |= iterating;
}

void TweenClock::RemoveTicked(const Action<float>& listener) {
    const auto place = std::ranges::find(m_tickListeners, listener);
    if (place == m_tickListeners.end() && std::ranges::count(m_tickListenersToAdd, listener) == 0) {
        Debug::LogWarning("Trying to remove a listener that's not in the list.");
    } else if (iterating) {
        m_tickListenersToRemove.push_back(listener);
        dirtyRemoveListeners = true;
    } else {
        // Between ticks nothing is pending, so a listener that passed the check above is in the
        // main list and `place` can be erased.
        m_tickListeners.erase(place);
    }
}

void TweenClock::OnTick(float step) {
    m_currentTime += step;
    iterating = true;
    for (int index = 0; index < std::ssize(m_tickListeners); ++index) {
        Guarded("a tween clock's listener", [&] { m_tickListeners[index](step * m_timeScale); });
        ApplyDeferredChanges(index);
    }
    iterating = false;
}

// Additions are merged first, so that a listener added and removed within one call is found and
// dropped again.
void TweenClock::ApplyDeferredChanges(int& index) {
    if (std::exchange(dirtyAddListeners, false)) {
        for (Action<float>& listener : std::exchange(m_tickListenersToAdd, {}))
            m_tickListeners.push_back(std::move(listener));
    }
    if (!std::exchange(dirtyRemoveListeners, false)) return;
    for (const Action<float>& listener : std::exchange(m_tickListenersToRemove, {})) {
        const auto place = std::ranges::find(m_tickListeners, listener);
        if (place == m_tickListeners.end()) {
            Debug::LogWarning("Trying to remove a listener that's not in the list (while iterating)");
            continue;
        }
        // With `index` 2 and an erased place 1, `index` becomes 1, and the loop's increment leads
        // to 2, where the former 3 now lies.
        if (place - m_tickListeners.begin() <= index) --index;
        m_tickListeners.erase(place);
    }
}

Routine IntervalClock::Run() {
    for (;;) {
        co_await Seconds(interval);
        OnTick(interval);
    }
}

void DateTimeTweenClock::Awake() {
    // `Run` ticks before its first wait and needs a start to measure from.
    m_lastTickTime = DateTime::Now();
    StartRoutine(Run());
}

Routine DateTimeTweenClock::Run() {
    for (;; co_await NextFrame()) {
        OnTick(static_cast<float>((DateTime::Now() - m_lastTickTime).TotalSeconds()));
        m_lastTickTime = DateTime::Now();
    }
}
