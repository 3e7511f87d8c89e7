#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Callback.h"

namespace engine {

namespace detail {
struct CancellationState : Object {
    void Cancel();

    bool requested = false;
    Event<> callbacks;
};
}  // namespace detail

/// Tells long work that it is no longer wanted. A default token is never cancelled.
class CancellationToken {
public:
    bool CanBeCancelled() const { return static_cast<bool>(m_state); }
    bool IsCancellationRequested() const { return m_state && m_state->requested; }
    void ThrowIfCancellationRequested() const;

    /// Calls back once on cancellation, at once if that has happened. Returns what `Unregister` takes.
    Action<> Register(Action<> callback) const;
    void Unregister(const Action<>& callback) const;

private:
    friend class CancellationSource;
    Ref<detail::CancellationState> m_state;
};

/// Hands out tokens and cancels them. Copies share one state.
class CancellationSource {
public:
    /// A source that is also cancelled when any of `tokens` is.
    static CancellationSource Linked(const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const;
    bool IsCancellationRequested() const { return m_state->requested; }
    void Cancel() const { m_state->Cancel(); }

private:
    Ref<detail::CancellationState> m_state = New<detail::CancellationState>();
};

/// Completes after this much real time; ends as cancelled when the token is.
Task<> Delay(double seconds, CancellationToken token = {});

}  // namespace engine
