/*
 * Declares the row components and what they keep between setup and input. The base class adds a
 * refresh hook and the shared last step of setup, while the rows declare their own labels,
 * controls and popup templates. Rows that edit a value keep no copy of it and reach it through a
 * getter and a setter. Init has to run before a row takes input, since it stores the callbacks
 * that the handlers call, in several rows without checking them.
 */
#pragma once

#include "debug/panel/DebugActions.h"

namespace engine {
class Button;
class InputField;
class Label;
class Toggle;
}  // namespace engine

/// The rows of the debug panel. Each widget is copied from the template registered for its action's kind and gets the
/// action's values and callbacks through `Init`; the callbacks stay the action's.
namespace MorvaneDebugPanel {

// Names suffice here, since the header holds these types through handles and references; the
// source file includes their definitions.
class ActionsContainerPopup;
class ButtonActionsContainerDebugAction;
class ConsolePopup;
class IDebugActionsContainer;
class LargeTextPopup;
class ListSelectorPopup;
class TextLayoutController;

class DebugActionWidget : public Component {
public:
    /// Re-reads the value shown; only the number selectors show one.
    virtual void Refresh() {}

protected:
    // Gives the row's layout its width limit and refreshes it; call it once the label has its
    // text.
    void FinishInit(const Handle<RectTransform>& maxWidthRect, const Handle<TextLayoutController>& layout);

    REGISTERED(DebugActionWidget, Component);
};

// Runs one action per press, after hiding the panel if asked to. An empty action is accepted.
class ButtonDebugActionWidget : public DebugActionWidget {
public:
    void Init(const Handle<RectTransform>& maxWidthRect, const std::string& name, Action<> action,
              bool closePanelOnInput);
    void OnPress();

    // The member has the same name as its type. Inside the class the bare name means the member,
    // so the types of such members are written with their namespace.
    Handle<MorvaneDebugPanel::TextLayoutController> TextLayoutController;
    Handle<engine::Label> Label;
    Handle<engine::Button> Button;

private:
    Action<> _action;
    bool _closePanelOnInput = false;

    REGISTERED(ButtonDebugActionWidget, DebugActionWidget);
};

// A switch whose shown state comes from the getter, at setup and again after each change. Both
// callbacks are required.
class ToggleDebugActionWidget : public DebugActionWidget {
public:
    void Init(const Handle<RectTransform>& maxWidthRect, const std::string& name, Action<bool> setAction,
              Callback<bool()> getAction, bool closePanelOnInput);
    // The argument only fits the event's signature; the state is read from Toggle.
    void WhenToggle(bool isOn);

    Handle<MorvaneDebugPanel::TextLayoutController> TextLayoutController;
    Handle<engine::Label> Label;
    Handle<engine::Toggle> Toggle;

private:
    Action<bool> _setAction;
    Callback<bool()> _getAction;
    bool _closePanelOnInput = false;

    REGISTERED(ToggleDebugActionWidget, DebugActionWidget);
};

// Fixed text, written once in Init.
class InfoDebugActionWidget : public DebugActionWidget {
public:
    void Init(const Handle<RectTransform>& maxWidthRect, const std::string& info);

    Handle<MorvaneDebugPanel::TextLayoutController> TextLayoutController;
    Handle<engine::Label> Label;

    REGISTERED(InfoDebugActionWidget, DebugActionWidget);
};

// Text that is fetched anew in every Update, so the callback should be cheap.
class DynamicInfoDebugActionWidget : public DebugActionWidget {
public:
    void Init(const Handle<RectTransform>& maxWidthRect, Callback<std::string()> getInfo);
    void UpdateText();

    Handle<MorvaneDebugPanel::TextLayoutController> TextLayoutController;
    Handle<engine::Label> Label;

protected:
    void Update() override { UpdateText(); }

private:
    Callback<std::string()> _getInfoAction;

    REGISTERED(DynamicInfoDebugActionWidget, DebugActionWidget);
};

/// The three number selectors: a field that sets the value when its text parses, and two step buttons. Steps wrap at
/// the type's limits.
template <class T>
class NumberSelectorWidget : public DebugActionWidget {
public:
    void Init(const Handle<RectTransform>& maxWidthRect, const std::string& name, T step, Action<T> setAction,
              Callback<T()> getAction);
    // Handles edits of the field; text that does not parse is ignored.
    void WhenValueChanged(const std::string& text);
    void SetNewValue(T value);
    // Steps start from the getter's value and not from the text in the field. With a value of 7, a
    // step of 1 and "abc" typed, the right button sets 8.
    void StepLeft() { SetNewValue(Stepped(_getAction(), false)); }
    void StepRight() { SetNewValue(Stepped(_getAction(), true)); }
    void Refresh() override;

    Handle<MorvaneDebugPanel::TextLayoutController> TextLayoutController;
    Handle<engine::Label> Label;
    Handle<engine::InputField> InputField;
    Handle<engine::Button> LeftButton;
    Handle<engine::Button> RightButton;

private:
    T Stepped(T value, bool up) const;
    // Chooses the culture the number is written in: `initial` marks the text written by Init.
    void ShowValue(T value, bool initial);

    T _step{};
    Action<T> _setAction;
    Callback<T()> _getAction;
};

// The three classes below turn instances of the template into components that can be registered by
// name. The template is not registered itself, so they give DebugActionWidget as their base.
class IntSelectorDebugActionWidget : public NumberSelectorWidget<int32_t> {
    REGISTERED(IntSelectorDebugActionWidget, DebugActionWidget);
};
class LongSelectorDebugActionWidget : public NumberSelectorWidget<int64_t> {
    REGISTERED(LongSelectorDebugActionWidget, DebugActionWidget);
};
class FloatSelectorDebugActionWidget : public NumberSelectorWidget<float> {
    REGISTERED(FloatSelectorDebugActionWidget, DebugActionWidget);
};

// Shows the current choice from a list beside the row's name and opens a popup to change it. The
// getter returns an index into the elements, counted from 0.
class ElementListSelectorDebugActionWidget : public DebugActionWidget {
public:
    void Init(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>& popupsParent,
              const std::string& name, const TextList& elements, Action<int> setAction, Callback<int()> getAction,
              bool refreshEveryFrame);
    void RefreshName();
    void OnPress();
    void WhenElementSelected(int index);

    Handle<MorvaneDebugPanel::ListSelectorPopup> ListSelectorPopup;
    Handle<MorvaneDebugPanel::TextLayoutController> TextLayoutController;
    Handle<engine::Label> Label;
    Handle<engine::Button> Button;

protected:
    void Update() override;

private:
    Handle<RectTransform> _popupsParent;
    // Kept apart from the label, which holds the name together with the choice; it is also the
    // popup's title.
    std::string _name;
    TextList _elements;
    Action<int> _setAction;
    Callback<int()> _getAction;
    // For values that may change elsewhere. When false, the label is rebuilt after a selection or
    // by a call to RefreshName.
    bool _refreshEveryFrame = false;

    REGISTERED(ElementListSelectorDebugActionWidget, DebugActionWidget);
};

// Picks an element to act on and shows no current choice, so it has no getter for one.
class ButtonListSelectorDebugActionWidget : public DebugActionWidget {
public:
    void Init(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>& popupsParent,
              const std::string& name, Callback<TextList()> getElements, Action<int> elementSelected,
              bool closePanelOnInput);
    void OnPress();

    Handle<MorvaneDebugPanel::ListSelectorPopup> ListSelectorPopup;
    Handle<MorvaneDebugPanel::TextLayoutController> TextLayoutController;
    Handle<engine::Label> Label;
    Handle<engine::Button> Button;

private:
    void WhenElementSelected(int index);

    Handle<RectTransform> _popupsParent;
    // A function and not a list, so the elements can differ from one opening to the next.
    Callback<TextList()> _getElementsFunc;
    Action<int> _elementSelectedAction;
    bool _closePanelOnInput = false;

    REGISTERED(ButtonListSelectorDebugActionWidget, DebugActionWidget);
};

// Opens a popup with a long text, which comes either directly or from a task. The return type of
// the callback given to Init selects the overload.
class ButtonLargeInfoDebugActionWidget : public DebugActionWidget {
public:
    void Init(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>& popupsParent,
              const std::string& name, Callback<std::string()> infoAction);
    void Init(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>& popupsParent,
              const std::string& name, Callback<Task<std::string>()> infoAsyncAction);
    void OnPress();

    Handle<MorvaneDebugPanel::LargeTextPopup> LargeTextPopup;
    Handle<MorvaneDebugPanel::TextLayoutController> TextLayoutController;
    Handle<engine::Label> Label;
    Handle<engine::Button> Button;

private:
    void InitCommon(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>& popupsParent,
                    const std::string& name);
    Task<> ShowInfo();

    Handle<RectTransform> _popupsParent;
    // Each Init sets one of these two and leaves the other alone; ShowInfo tests this one first.
    Callback<std::string()> _infoAction;
    Callback<Task<std::string>()> _infoAsyncAction;

    REGISTERED(ButtonLargeInfoDebugActionWidget, DebugActionWidget);
};

// Opens a console popup with the lines logged so far and the raiseable for added ones.
class ButtonConsoleDebugActionWidget : public DebugActionWidget {
public:
    void Init(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>& popupsParent,
              const std::string& name, Callback<TextList()> logsAction,
              Ref<Raiseables::IListenRaiseable<std::string>> addLogRaiseable);
    void OnPress();

    Handle<MorvaneDebugPanel::ConsolePopup> ConsolePopup;
    Handle<MorvaneDebugPanel::TextLayoutController> TextLayoutController;
    Handle<engine::Label> Label;
    Handle<engine::Button> Button;

private:
    Handle<RectTransform> _popupsParent;
    Callback<TextList()> _logsAction;
    Ref<Raiseables::IListenRaiseable<std::string>> _addLogRaiseable;

    REGISTERED(ButtonConsoleDebugActionWidget, DebugActionWidget);
};

// Opens a popup of further actions, which the handlers of an event put into a container at each
// press.
class ButtonActionsContainerDebugActionWidget : public DebugActionWidget {
public:
    void Init(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>& popupsParent,
              const std::string& name, const Ref<ButtonActionsContainerDebugAction>& container, bool clearOnInstantiate,
              const Event<IDebugActionsContainer&>& instantiateAction);
    void OnPress();

    Handle<MorvaneDebugPanel::ActionsContainerPopup> ActionsContainerPopup;
    Handle<MorvaneDebugPanel::TextLayoutController> TextLayoutController;
    Handle<engine::Label> Label;
    Handle<engine::Button> Button;

private:
    Handle<RectTransform> _popupsParent;
    // One container serves all presses of this row, hence the choice of clearing it before it is
    // filled again.
    Ref<ButtonActionsContainerDebugAction> _debugActionsContainer;
    bool _clearOnInstantiate = false;
    Event<IDebugActionsContainer&> _instantiateAction;

    REGISTERED(ButtonActionsContainerDebugActionWidget, DebugActionWidget);
};

}  // namespace MorvaneDebugPanel
