/*
 * Shows and hides screens through transitions, alone, in groups or as a stack, and drives them
 * from buttons. Asking a screen for a transition flips its showing flag at once, while activation,
 * deactivation and button locking wait for the transition's Began and Finished events. A composite
 * collects its children's transitions and joins them into one; a stack does so for the screens it
 * covers and uncovers. Whoever receives a transition has to begin it, or the flag and the object
 * on screen disagree.
 */
#include "ui/transitions/ScreenTransitioner.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "run/input/InputManager.h"
#include "ui/transitions/TweenFactory.h"

REGISTER(ScreenTransitionerButton) {
    MESSAGE(OnClick);
    MESSAGE(OnHover);
    MESSAGE(OnPress);
}

void ScreenTransitionerButton::Click(bool force) {
    // A forced click goes through even when the button is disabled.
    if (force || TakesInput()) OnClicked();
}

void ScreenTransitionerButton::OnHover() {
    if (TakesInput()) OnHovered();
}

void ScreenTransitionerButton::OnPress() {
    if (TakesInput()) OnPressed();
}

namespace TransitionFramework {

REGISTER(ScreenTransitioner) {
    FIELD(hideOnStart);
    FIELD(temporarilyDisableChildButtonsWhileHidden);
}

Handle<ScreenTransitioner> ScreenTransitioner::LoadAndInstantiateScreen(std::string_view path,
                                                                        const Handle<Transform>& parent) {
    return InstantiateScreen(Resources::Load<ScreenTransitioner>(path), parent);
}

Handle<ScreenTransitioner> ScreenTransitioner::InstantiateScreen(const Handle<ScreenTransitioner>& source,
                                                                 const Handle<Transform>& parent) {
    return Instantiate(source, parent);
}

void ScreenTransitioner::Start() {
    // If a transition has already begun, the flag is set and hideOnStart is ignored. As m_showing
    // starts out true, a plain screen's Show here gets a null transition, while Hide does real
    // work.
    if (!std::exchange(m_started, true)) hideOnStart ? Hide() : Show();
}

Ref<Transition> ScreenTransitioner::GetShowTransition(bool instant) {
    if (std::exchange(m_showing, true)) return New<NullTransition>();
    const Ref<Transition> transition = CreateShowTransition(instant);
    // The handlers are attached before the transition is handed out, because a null transition
    // begins and finishes inside one Begin call.
    transition->Began += {this, &ScreenTransitioner::HandleShowTransitionStarted};
    transition->Finished += {this, &ScreenTransitioner::HandleShowTransitionFinished};
    return transition;
}

Ref<Transition> ScreenTransitioner::GetHideTransition(bool instant) {
    if (!std::exchange(m_showing, false)) return New<NullTransition>();
    const Ref<Transition> transition = CreateHideTransition(instant);
    transition->Began += {this, &ScreenTransitioner::HandleHideTransitionStarted};
    // Only Finished deactivates the object, so a hide that is interrupted leaves it active.
    transition->Finished += {this, &ScreenTransitioner::HandleHideTransitionFinished};
    return transition;
}

void ScreenTransitioner::HandleShowTransitionStarted(Ref<Transition>) {
    // Set before activation, so that a Start which follows from it does not apply hideOnStart over
    // this show.
    m_started = true;
    GetGameObject()->SetActive(true);
}

void ScreenTransitioner::HandleHideTransitionStarted(Ref<Transition>) {
    m_started = true;
    // The buttons stay off from here until the next show has finished, so they take no unforced
    // clicks during either transition.
    if (temporarilyDisableChildButtonsWhileHidden) DisableButtons(true);
}

void ScreenTransitioner::DisableButtons(bool disabled) {
    for (const auto& button : GetComponentsInChildren<ScreenTransitionerButton>())
        button->TemporarilyDisabled = disabled;
}

REGISTER(ScreenController) { FIELD(screenTransitioner); }

Handle<ScreenController> ScreenController::LoadAndInstantiateScreen(std::string_view path,
                                                                    const Handle<Transform>& parent) {
    return InstantiateScreen(Resources::Load<ScreenController>(path), parent);
}

Handle<ScreenController> ScreenController::InstantiateScreen(const Handle<ScreenController>& source,
                                                             const Handle<Transform>& parent) {
    return Instantiate(source, parent);
}

REGISTER(CompositeScreenTransitioner) {
    FIELD(children);
    FIELD(reverseOrderOnHide);
    FIELD(compositionType);
    FIELD(staggerTime);
}

Ref<Transition> CompositeScreenTransitioner::CreateShowTransition(bool instant) {
    Transitions shows;
    // A child that already shows adds a null transition, which takes up no time in a serial run.
    for (const auto& child : children) shows.push_back(child->GetShowTransition(instant));
    return New<ParallelTransition>(
        Transitions{ScreenTransitioner::CreateShowTransition(instant), ComposeTransitions(shows, instant)});
}

Ref<Transition> CompositeScreenTransitioner::CreateHideTransition(bool instant) {
    Transitions hides;
    for (const auto& child : children) hides.push_back(child->GetHideTransition(instant));
    // Children A, B, C leave as C, B, A. The order matters for serial and staggered runs, not for
    // parallel ones.
    if (reverseOrderOnHide) std::ranges::reverse(hides);
    return New<ParallelTransition>(
        Transitions{ScreenTransitioner::CreateHideTransition(instant), ComposeTransitions(hides, instant)});
}

Ref<Transition> CompositeScreenTransitioner::ComposeTransitions(const Transitions& transitions, bool instant) const {
    // An instant change is run in parallel whatever the setting, so no stagger delay applies.
    switch (instant ? CompositionType::Parallel : compositionType) {
        case CompositionType::Parallel: return New<ParallelTransition>(transitions);
        case CompositionType::Serial: return New<SerialTransition>(transitions);
        case CompositionType::Stagger:
            return TweenFactory::StaggerTransition(TweenFactory::DefaultTweenClock(), staggerTime, transitions);
    }
    throw Error("Unknown CompositionType");
}

void CompositeScreenTransitioner::Show() {
    ScreenTransitioner::Show();
    // When this composite already counts as showing, the call above gets a null transition and
    // never reaches the children. Children that it did reach answer with a null transition here.
    for (const auto& child : children) child->Show();
}

void CompositeScreenTransitioner::Hide() {
    ScreenTransitioner::Hide();
    for (const auto& child : children) child->Hide();
}

std::vector<Handle<ScreenTransitioner>> CompositeScreenTransitioner::FindSubordinateScreenTransitioners(
    const Handle<Transform>& node) const {
    std::vector<Handle<ScreenTransitioner>> found = node->GetComponents<ScreenTransitioner>();
    // When node is this component's own object, the search finds this composite too; kept as its
    // own child, it would make Show call itself without end.
    std::erase(found, this);
    for (const Handle<Transform>& child : node->Children()) {
        if (const auto composite = child->GetComponent<CompositeScreenTransitioner>()) {
            // The search stops at a nested composite, which handles the screens below it. Listing
            // those here as well would place them under two parents.
            found.push_back(composite);
        } else {
            std::ranges::copy(FindSubordinateScreenTransitioners(child), std::back_inserter(found));
        }
    }
    return found;
}

REGISTER(ScreenTransitionerStack) { FIELD(showOnlyTopScreen); }

Ref<Transition> ScreenTransitionerStack::PushScreen(const Handle<ScreenTransitioner>& screen) {
    Transitions transitions;
    // While the stack itself is hidden, a push only records the screen; the stack's own show
    // transition brings up the top one later.
    if (Showing()) {
        if (showOnlyTopScreen && Peek()) transitions.push_back(Peek()->GetHideTransition(false));
        transitions.push_back(screen->GetShowTransition(false));
    }
    // Added after the transitions are made, since Peek has to return the old top until then.
    screenStack.push_back(screen);
    return ComposeTransitions(transitions, false);
}

Ref<Transition> ScreenTransitionerStack::PopScreen() {
    if (screenStack.empty()) return New<NullTransition>();
    const Handle<ScreenTransitioner> popped = Peek();
    screenStack.pop_back();
    Transitions transitions;
    if (Showing() && popped) transitions.push_back(popped->GetHideTransition(false));
    // Peek now gives the screen beneath: popping B from A, B hides B and shows A. If A was never
    // hidden, its transition is null.
    if (Showing() && Peek()) transitions.push_back(Peek()->GetShowTransition(false));
    return ComposeTransitions(transitions, false);
}

Ref<Transition> ScreenTransitionerStack::ClearStack() {
    // Made before the list is cleared, as it needs the top screen. It bypasses GetHideTransition,
    // so the stack still counts as showing and a later push appears at once.
    const Ref<Transition> hide = CreateHideTransition(false);
    screenStack.clear();
    return hide;
}

Ref<Transition> ScreenTransitionerStack::CreateShowTransition(bool instant) {
    // Replaces the composite's handling of its children: only the top screen takes part, and an
    // empty stack gets the null transition.
    return Peek() ? Peek()->GetShowTransition(instant) : ScreenTransitioner::CreateShowTransition(instant);
}

Ref<Transition> ScreenTransitionerStack::CreateHideTransition(bool instant) {
    return Peek() ? Peek()->GetHideTransition(instant) : ScreenTransitioner::CreateHideTransition(instant);
}

REGISTER(StackButton) {
    FIELD(button);
    FIELD(screenStack);
    OPTIONAL_FIELD(screenToPush);
}

// The stack changes as soon as push or pop is called; Begin only plays the result.
void StackButton::HandleButtonClicked(Handle<ScreenTransitionerButton>) {
    (screenToPush ? screenStack->PushScreen(screenToPush) : screenStack->PopScreen())->Begin();
}

REGISTER(AndroidBackButton) { FIELD(button); }

void AndroidBackButton::Update() {
    // Unforced, so the back input does nothing while the button is disabled.
    if (InputManager::Instance()->IsCancelDown()) button->Click(false);
}

}  // namespace TransitionFramework
