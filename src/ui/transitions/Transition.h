#pragma once

#include "foundation/Prelude.h"

namespace TransitionFramework {

/// A one-shot process: it is begun, and ends either finished or interrupted. Make one with `New`; once begun it keeps
/// itself going, so the caller need not hold it. Each event passes the transition.
class Transition : public Object {
public:
    enum class InterruptBehaviourType { Interrupt };

    void Begin();
    void Finish();
    void Interrupt();
    void CleanUp();

    bool IsBegan() const { return m_isBegan; }
    bool IsInterrupted() const { return m_isInterrupted; }
    bool IsFinished() const { return m_isFinished; }
    virtual std::string ToString() const;

    Argument UserData;
    int Priority = 0;
    Handle<Transition> Parent;

    Event<Ref<Transition>> Began;
    Event<Ref<Transition>> Interrupted;
    Event<Ref<Transition>> Finished;

protected:
    virtual void OnBegan() { Began(this); }
    virtual void OnInterrupted();
    virtual void OnFinished();
    virtual void OnCleanedUp() {}

    bool m_cleanedUp = false;

private:
    bool m_isBegan = false;
    bool m_isInterrupted = false;
    bool m_isFinished = false;
};

using Transitions = std::vector<Ref<Transition>>;

/// Finishes as soon as it is begun.
class NullTransition : public Transition {
    void OnBegan() override;
};

/// Begins another transition and finishes without waiting for it.
class InstantCompleteTransition : public Transition {
public:
    explicit InstantCompleteTransition(Ref<Transition> transition);

private:
    void OnBegan() override;

    Ref<Transition> m_transition;
};

/// What the serial and the parallel transition share: an interrupted child interrupts the whole.
class CompositeTransition : public Transition {
public:
    explicit CompositeTransition(TransitionFramework::Transitions transitions);

    const TransitionFramework::Transitions& Transitions() const { return m_transitions; }

    InterruptBehaviourType InterruptBehaviour = InterruptBehaviourType::Interrupt;

protected:
    void BeginChild(Transition& child);
    void InterruptIfRunning(Transition& child);
    virtual void OnChildFinished() = 0;

    TransitionFramework::Transitions m_transitions;

private:
    void Detach(Transition& child);
    void HandleChildInterrupted(Ref<Transition> child);
    void HandleChildFinished(Ref<Transition> child);
};

/// Runs its children one after another.
class SerialTransition : public CompositeTransition {
public:
    using CompositeTransition::CompositeTransition;

private:
    void OnBegan() override;
    void OnInterrupted() override;
    void OnChildFinished() override;

    int m_currentTransitionIndex = 0;  // of the next child to begin
    Ref<Transition> m_currentTransition;
};

/// Runs its children together.
class ParallelTransition : public CompositeTransition {
public:
    using CompositeTransition::CompositeTransition;

private:
    void OnBegan() override;
    void OnInterrupted() override;
    void OnChildFinished() override;

    int m_transitionsRemaining = 0;
};

/// Event data to which handlers add the transitions with which they answer.
struct TransitionListEventArgs {
    Ref<Transition> CreatePriorityTransition() const;

    TransitionFramework::Transitions Transitions;
};

/// Places for a debugger to stop at.
namespace TransitionVisualizer {
inline void Visualize(const Ref<Transition>&, std::string_view) {}
inline void VisualizeTransition(const Ref<Transition>&) {}
}  // namespace TransitionVisualizer

}  // namespace TransitionFramework
