/*
 * Runs the life of a transition and of transitions built from others. Begin, Finish, Interrupt and
 * CleanUp each set their flag and then call an overridable hook, which raises the event.
 * Composites listen to their children and move on when one finishes. A child may finish inside its
 * own Begin, so these calls can nest, and a composite's state has to be ready before it begins a
 * child.
 */
#include "ui/transitions/Transition.h"

#include "foundation/logging/Debug.h"
#include "foundation/utilities/TextForm.h"
#include "ui/transitions/TweenFactory.h"

namespace TransitionFramework {

// A handler may drop the last reference to a transition, so each operation holds one of its own.

void Transition::Begin() {
    const Ref<Transition> keep = this;
    m_isBegan = true;
    OnBegan();
}

void Transition::Finish() {
    const Ref<Transition> keep = this;
    m_isFinished = true;
    OnFinished();
}

void Transition::Interrupt() {
    const Ref<Transition> keep = this;
    m_isInterrupted = true;
    OnInterrupted();
}

void Transition::CleanUp() {
    const Ref<Transition> keep = this;
    m_cleanedUp = true;
    OnCleanedUp();
}

void Transition::OnInterrupted() {
    // Cleaning up comes first, so handlers of Interrupted already find the transition cleaned up.
    CleanUp();
    Interrupted(this);
}

void Transition::OnFinished() {
    CleanUp();
    Finished(this);
}

std::string Transition::ToString() const { return Tarvo::QualifiedTypeName(typeid(*this)); }

void NullTransition::OnBegan() {
    Transition::OnBegan();
    Finish();
}

InstantCompleteTransition::InstantCompleteTransition(Ref<Transition> transition) : m_transition(std::move(transition)) {
    m_transition->Parent = this;
}

void InstantCompleteTransition::OnBegan() {
    Transition::OnBegan();
    m_transition->Begin();
    // Finishes without waiting for the inner transition, which may still be running.
    Finish();
}

CompositeTransition::CompositeTransition(TransitionFramework::Transitions transitions)
    : m_transitions(std::move(transitions)) {
    for (const Ref<Transition>& child : m_transitions) {
        // This only warns: the new composite still replaces the old parent.
        if (child->Parent) {
            Debug::LogWarning("You have already added this Transition to another composite transition: " +
                              child->Parent->ToString());
        }
        child->Parent = this;
    }
}

void CompositeTransition::BeginChild(Transition& child) {
    // Subscribed before Begin, or the end of a child that finishes at once would be missed.
    child.Interrupted += {Keep(this), &CompositeTransition::HandleChildInterrupted};
    child.Finished += {Keep(this), &CompositeTransition::HandleChildFinished};
    child.Begin();
}

void CompositeTransition::Detach(Transition& child) {
    child.Interrupted -= {this, &CompositeTransition::HandleChildInterrupted};
    child.Finished -= {this, &CompositeTransition::HandleChildFinished};
}

void CompositeTransition::InterruptIfRunning(Transition& child) {
    if (child.IsInterrupted() || child.IsFinished()) return;
    // Detached first, so the child's Interrupted event does not come back and interrupt this
    // composite again.
    Detach(child);
    child.Interrupt();
}

void CompositeTransition::HandleChildInterrupted(Ref<Transition> child) {
    if (InterruptBehaviour != InterruptBehaviourType::Interrupt) return;
    Detach(*child);
    Interrupt();
}

void CompositeTransition::HandleChildFinished(Ref<Transition> child) {
    Detach(*child);
    OnChildFinished();
}

void SerialTransition::OnBegan() {
    Transition::OnBegan();
    m_currentTransitionIndex = 0;
    // The first child starts through the same step as the later ones, so an empty list finishes at
    // once.
    OnChildFinished();
}

void SerialTransition::OnChildFinished() {
    m_currentTransition = nullptr;
    if (m_currentTransitionIndex >= std::ssize(m_transitions)) return Finish();
    // The index moves on before the child begins. If child 0 finishes inside Begin, this method is
    // entered again and has to find index 1, not 0.
    m_currentTransition = m_transitions[m_currentTransitionIndex++];
    BeginChild(*m_currentTransition);
}

void SerialTransition::OnInterrupted() {
    Transition::OnInterrupted();
    // Children after the current one have not begun and are left alone.
    if (m_currentTransition) InterruptIfRunning(*m_currentTransition);
}

void ParallelTransition::OnBegan() {
    Transition::OnBegan();
    // The full count is set before the loop. Three null children take it from 3 to 0 during the
    // loop, and only the last one finishes the whole.
    m_transitionsRemaining = static_cast<int>(m_transitions.size());
    // With no children, nothing would ever bring the count to zero.
    if (m_transitions.empty()) return Finish();
    for (const Ref<Transition>& child : m_transitions) BeginChild(*child);
}

void ParallelTransition::OnChildFinished() {
    if (--m_transitionsRemaining == 0) Finish();
}

void ParallelTransition::OnInterrupted() {
    // The composite raises its own Interrupted before its remaining children are interrupted.
    Transition::OnInterrupted();
    for (const Ref<Transition>& child : m_transitions) InterruptIfRunning(*child);
}

Ref<Transition> TransitionListEventArgs::CreatePriorityTransition() const {
    return TweenFactory::PriorityTransition(Transitions);
}

}  // namespace TransitionFramework
