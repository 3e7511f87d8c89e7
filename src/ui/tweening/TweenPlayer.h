#pragma once

#include "engine/async/Cancellation.h"
#include "engine/ui/events/EventHandlers.h"
#include "ui/tweening/TweenConfigurations.h"

namespace Tarvo {

/// One reusable animation, which adds its steps to a sequence when asked.
class ITweenClip {
public:
    virtual ~ITweenClip() = default;
    virtual void Create(Ref<TweenSequence>& sequence) = 0;
};

class ComponentTweenClip : public Component, public ITweenClip {
    REGISTERED(ComponentTweenClip, Component);
};

ENUM(SequenceAdditionMode, Append, Join);

struct SequenceEntry {
    SequenceAdditionMode Mode = SequenceAdditionMode::Append;
    Handle<ComponentTweenClip> Clip;
    float Delay = 0;

    REGISTERED_STRUCT(SequenceEntry);
};

ENUM(AutomaticPlayMode, Dont, WhenCreated, BeforeFirstFrame, WhenEnabled);

/// Builds a fresh sequence from its clip for each play. A play replaces the running one, and starts from the values
/// that one has reached.
class TweenPlayer : public Component {
public:
    /// What lies at time zero takes effect inside the call; `instantly` goes on to the end.
    void Play(bool instantly);
    void Play(Handle<ComponentTweenClip> clip, bool instantly);
    /// The task ends when the sequence completes or is killed, as cancelling the token does.
    Task<> Play(bool instantly, CancellationToken cancellationToken);
    Task<> Play(Handle<ComponentTweenClip> clip, bool instantly, CancellationToken cancellationToken);
    void Stop();
    void TryAutomaticPlay(Tarvo::AutomaticPlayMode mode);

    Handle<ComponentTweenClip> TweenClip;
    Tarvo::AutomaticPlayMode AutomaticPlayMode = Tarvo::AutomaticPlayMode::BeforeFirstFrame;
    float TimeScale = 1;
    float InitialDelay = 0;
    Ref<ILoopTweenConfiguration> LoopTweenConfiguration = New<NoLoopTweenConfiguration>();

private:
    void Awake() override { TryAutomaticPlay(Tarvo::AutomaticPlayMode::WhenCreated); }
    void Start() override { TryAutomaticPlay(Tarvo::AutomaticPlayMode::BeforeFirstFrame); }
    void OnEnable() override { TryAutomaticPlay(Tarvo::AutomaticPlayMode::WhenEnabled); }
    void OnDestroy() override { Stop(); }
    void GenerateSequence();
    /// Gives nothing when there is no clip.
    Ref<TweenSequence> Restart(bool instantly, const CancellationToken& cancellationToken);

    Ref<TweenSequence> _sequence;

    REGISTERED(TweenPlayer, Component);
};

/// Plays one clip when its object is selected and another when it is deselected.
class TweenPlayerSelectableHandler : public Component, public SelectionHandler {
    void OnSelect() override { _tweenPlayer->Play(_selectTweenClip, false); }
    void OnDeselect() override { _tweenPlayer->Play(_deselectTweenClip, false); }

    Handle<TweenPlayer> _tweenPlayer;
    Handle<ComponentTweenClip> _selectTweenClip;
    Handle<ComponentTweenClip> _deselectTweenClip;

    REGISTERED(TweenPlayerSelectableHandler, Component);
};

}  // namespace Tarvo
