/*
 * Carries a cancellation request from a source to the tokens that share its state. Code learns of
 * it by polling, throwing at a chosen point, or registering a callback, and `Delay` polls once per
 * dispatcher run.
 */
#include "engine/async/Cancellation.h"

#include "engine/core/Time.h"

namespace engine {

void detail::CancellationState::Cancel() {
    // The flag is set before the callbacks run, so one registered from inside a callback is called
    // at once, and a repeated `Cancel` does nothing.
    if (!std::exchange(requested, true)) std::exchange(callbacks, {})();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw CancelledError();
}

Action<> CancellationToken::Register(Action<> callback) const {
    if (IsCancellationRequested()) {
        callback();
    } else if (m_state) {
        m_state->callbacks += callback;
    }
    return callback;
}

void CancellationToken::Unregister(const Action<>& callback) const {
    if (m_state) m_state->callbacks -= callback;
}

CancellationSource CancellationSource::Linked(const std::vector<CancellationToken>& tokens) {
    CancellationSource source;
    // A token that is already cancelled cancels the new source right here, through `Register`.
    for (const CancellationToken& token : tokens) token.Register({source.m_state, &detail::CancellationState::Cancel});
    return source;
}

CancellationToken CancellationSource::Token() const {
    CancellationToken token;
    token.m_state = m_state;
    return token;
}

Task<> Delay(double seconds, CancellationToken token) {
    const Stopwatch waited = Stopwatch::StartNew();
    token.ThrowIfCancellationRequested();
    while (waited.ElapsedSeconds() < seconds) {
        co_await Yield();
        token.ThrowIfCancellationRequested();
    }
}

}  // namespace engine
