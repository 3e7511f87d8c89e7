/*
 * Plays a clip by building a new sequence around it: initial delay, the clip's steps, looping,
 * then the time scale. The play calls meet in Restart, which kills the running sequence before
 * building the next and hands the new one on with its cancellation token.
 */
#include "ui/tweening/TweenPlayer.h"

#include "engine/core/Register.h"
#include "ui/tweening/TweenExtensions.h"

namespace Tarvo {

constexpr float kFirstStep = 0.0001f;  // seconds

REGISTER(ComponentTweenClip) {}

REGISTER(SequenceEntry) {
    FIELD(Mode);
    OPTIONAL_FIELD(Clip);
    FIELD(Delay);
}

REGISTER(TweenPlayer) {
    OPTIONAL_FIELD(TweenClip);
    FIELD(AutomaticPlayMode);
    FIELD(TimeScale);
    FIELD(InitialDelay);
    FIELD(LoopTweenConfiguration);
}

REGISTER(TweenPlayerSelectableHandler) {
    FIELD(_tweenPlayer);
    FIELD(_selectTweenClip);
    FIELD(_deselectTweenClip);
}

void TweenPlayer::GenerateSequence() {
    Ref<TweenSequence> sequence = Tweens::Sequence();
    sequence->Pause();  // so that nothing plays should the rest fail
    sequence->AppendInterval(InitialDelay);
    TweenClip->Create(sequence);
    TweenExtensions::SetLoop(sequence, LoopTweenConfiguration);
    _sequence = sequence;
    _sequence->SetTimeScale(TimeScale)->Play();
}

// Stops first even when there is no clip, so playing an empty clip still ends what was running.
Ref<TweenSequence> TweenPlayer::Restart(bool instantly, const CancellationToken& cancellationToken) {
    Stop();
    if (!TweenClip) return nullptr;
    GenerateSequence();
    // Held locally, since a callback run while playing could start another play and replace
    // _sequence.
    const Ref<TweenSequence> sequence = _sequence;
    TweenExtensions::Play(sequence, instantly, cancellationToken);
    // Moves on by 0.0001 s, so the first values show without waiting for the next update.
    if (!instantly) sequence->Step(kFirstStep);
    return sequence;
}

void TweenPlayer::Play(bool instantly) { Restart(instantly, {}); }

Task<> TweenPlayer::Play(bool instantly, CancellationToken cancellationToken) {
    const Ref<TweenSequence> sequence = Restart(instantly, cancellationToken);
    // With no sequence, or a token already cancelled, there is nothing to wait for.
    if (!sequence || cancellationToken.IsCancellationRequested()) return CompletedTask();
    return TweenExtensions::AwaitCompletitionOrKill(sequence, cancellationToken);
}

void TweenPlayer::Play(Handle<ComponentTweenClip> clip, bool instantly) {
    TweenClip = std::move(clip);
    Play(instantly);
}

Task<> TweenPlayer::Play(Handle<ComponentTweenClip> clip, bool instantly, CancellationToken cancellationToken) {
    TweenClip = std::move(clip);
    return Play(instantly, cancellationToken);
}

void TweenPlayer::Stop() {
    if (_sequence) _sequence->Kill();
}

void TweenPlayer::TryAutomaticPlay(Tarvo::AutomaticPlayMode mode) {
    if (mode == AutomaticPlayMode) Play(false);
}

}  // namespace Tarvo
