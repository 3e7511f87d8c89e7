#pragma once

#include "ui/transitions/Transition.h"

/// A button that the screen above it can switch off while that is hidden. Each event passes the button.
class ScreenTransitionerButton : public Component {
public:
    enum class State { Ready, Hovered, Pressed, Disabled };

    State CurrentState() const { return m_currentState; }

    void Click(bool force);
    void OnClick() { Click(false); }
    void OnHover();
    void OnPress();
    void OnClicked() { Clicked(this); }
    void OnHovered() { Hovered(this); }
    void OnPressed() { Pressed(this); }

    Argument UserData;
    bool TemporarilyDisabled = false;
    Event<Handle<ScreenTransitionerButton>> Clicked;
    Event<Handle<ScreenTransitionerButton>> Hovered;
    Event<Handle<ScreenTransitionerButton>> Pressed;

private:
    bool TakesInput() const { return m_currentState != State::Disabled && !TemporarilyDisabled; }

    State m_currentState = State::Ready;

    REGISTERED(ScreenTransitionerButton, Component);
};

namespace TransitionFramework {

/// Shows and hides its object with a transition. `Showing` flips when one is handed out, not when it runs. The object
/// is activated when a show begins, and deactivated when a hide has finished.
class ScreenTransitioner : public Component {
public:
    static Handle<ScreenTransitioner> LoadAndInstantiateScreen(std::string_view path, const Handle<Transform>& parent);
    static Handle<ScreenTransitioner> InstantiateScreen(const Handle<ScreenTransitioner>& source,
                                                        const Handle<Transform>& parent);

    bool HideOnStart() const { return hideOnStart; }
    void SetHideOnStart(bool hide) { hideOnStart = hide; }
    bool Showing() const { return m_showing; }
    void SetShowing(bool showing) { m_showing = showing; }

    /// Not begun; a null transition when the screen already counts as being in that state.
    Ref<Transition> GetShowTransition(bool instant);
    Ref<Transition> GetHideTransition(bool instant);
    virtual void Show() { GetShowTransition(true)->Begin(); }
    virtual void Hide() { GetHideTransition(true)->Begin(); }

protected:
    void Start() override;
    virtual Ref<Transition> CreateShowTransition(bool instant) { return New<NullTransition>(); }
    virtual void HandleShowTransitionStarted(Ref<Transition> transition);
    virtual void HandleShowTransitionFinished(Ref<Transition> transition) { DisableButtons(false); }
    virtual Ref<Transition> CreateHideTransition(bool instant) { return New<NullTransition>(); }
    virtual void HandleHideTransitionStarted(Ref<Transition> transition);
    virtual void HandleHideTransitionFinished(Ref<Transition> transition) { GetGameObject()->SetActive(false); }

private:
    void DisableButtons(bool disabled);

    bool hideOnStart = false;
    bool temporarilyDisableChildButtonsWhileHidden = false;
    bool m_showing = true;
    bool m_started = false;

    REGISTERED(ScreenTransitioner, Component);
};

/// The base of a screen's own logic, which holds that screen's transitioner.
class ScreenController : public Component {
public:
    static Handle<ScreenController> LoadAndInstantiateScreen(std::string_view path, const Handle<Transform>& parent);
    static Handle<ScreenController> InstantiateScreen(const Handle<ScreenController>& source,
                                                      const Handle<Transform>& parent);

    Handle<TransitionFramework::ScreenTransitioner> ScreenTransitioner() const { return screenTransitioner; }

private:
    Handle<TransitionFramework::ScreenTransitioner> screenTransitioner;

    REGISTERED(ScreenController, Component);
};

/// Shows and hides other screens together, in turn or staggered.
class CompositeScreenTransitioner : public ScreenTransitioner {
public:
    CLASS_ENUM(CompositionType, Parallel, Serial, Stagger);

    /// The screens at and below `node`, without those that another composite stands over.
    std::vector<Handle<ScreenTransitioner>> FindSubordinateScreenTransitioners(const Handle<Transform>& node) const;
    /// Takes the screens below it as its children.
    void Reset() { children = FindSubordinateScreenTransitioners(GetTransform()); }

    void Show() override;
    void Hide() override;

protected:
    Ref<Transition> CreateShowTransition(bool instant) override;
    Ref<Transition> CreateHideTransition(bool instant) override;
    Ref<Transition> ComposeTransitions(const Transitions& transitions, bool instant) const;

private:
    std::vector<Handle<ScreenTransitioner>> children;
    bool reverseOrderOnHide = true;
    CompositionType compositionType = CompositionType::Parallel;
    float staggerTime = 0.1f;

    REGISTERED(CompositeScreenTransitioner, ScreenTransitioner);
};

/// A stack of screens. Its operations return transitions that have not begun.
class ScreenTransitionerStack : public CompositeScreenTransitioner {
public:
    Ref<Transition> PushScreen(const Handle<ScreenTransitioner>& screen);
    Ref<Transition> PopScreen();
    /// Hides only the top screen.
    Ref<Transition> ClearStack();
    Handle<ScreenTransitioner> Peek() const { return screenStack.empty() ? nullptr : screenStack.back(); }

private:
    Ref<Transition> CreateShowTransition(bool instant) override;
    Ref<Transition> CreateHideTransition(bool instant) override;

    bool showOnlyTopScreen = true;
    std::vector<Handle<ScreenTransitioner>> screenStack;

    REGISTERED(ScreenTransitionerStack, CompositeScreenTransitioner);
};

/// Pushes a screen when its button is clicked, or pops the top one when it has none to push.
class StackButton : public Component {
public:
    void Reset() { button = GetComponent<ScreenTransitionerButton>(); }

private:
    void Awake() override { button->Clicked += {this, &StackButton::HandleButtonClicked}; }
    void HandleButtonClicked(Handle<ScreenTransitionerButton> sender);

    Handle<ScreenTransitionerButton> button;
    Handle<ScreenTransitionerStack> screenStack;
    Handle<ScreenTransitioner> screenToPush;

    REGISTERED(StackButton, Component);
};

/// Clicks a button on the back or cancel input.
class AndroidBackButton : public Component {
public:
    void Reset() { button = GetComponent<ScreenTransitionerButton>(); }

private:
    void Update() override;

    Handle<ScreenTransitionerButton> button;

    REGISTERED(AndroidBackButton, Component);
};

}  // namespace TransitionFramework
