/*
 * Defines the action kinds as small objects that store a name, callbacks and options for a row.
 * Control enters through InitWidget, which passes the stored values to a widget; the accessors
 * give read access to the same fields. The state of a toggle or the number of a selector is not
 * stored here: it is read and written through the get and set callbacks, so game code keeps it.
 * Removal is signalled through separate callbacks that an action collects and RaiseRemoved runs.
 */
#pragma once

#include "debug/panel/Raiseable.h"
#include "foundation/Prelude.h"

namespace engine {
class RectTransform;
}

/// The debug panel's model: named sections of actions that game code fills, and that the panel's views draw as
/// rows. An action holds no view state: when the panel builds its row it hands its values and callbacks to the widget.
namespace MorvaneDebugPanel {

// Forward declarations are enough because the header uses widgets only inside Handle references
// and as template arguments. This keeps the widget headers out of the files that include this one.
class DebugActionWidget;
class IDebugActionsContainer;

/// One row of the panel.
class IDebugAction : public Object {
public:
    virtual std::string Name() const = 0;
    virtual const std::optional<std::string>& Documentation() const = 0;
    // The setters return the action so that calls can be chained. The concrete type is lost after
    // the first link, so keep the Ref from the builder if accessors of one kind are needed later.
    virtual Ref<IDebugAction> SetDocumentation(std::string documentation) = 0;
    virtual Ref<IDebugAction> SetEnabledPredicate(Callback<bool()> predicate) = 0;
    virtual Ref<IDebugAction> SubscribeWhenRemoved(Action<> callback) = 0;
};

/// The base of every kind: a name, an optional documentation text and an optional condition for being shown.
class DebugAction : public IDebugAction {
public:
    const std::optional<std::string>& Documentation() const override { return m_documentation; }
    Ref<IDebugAction> SetDocumentation(std::string documentation) override;
    Ref<IDebugAction> SetEnabledPredicate(Callback<bool()> predicate) override;
    Ref<IDebugAction> SubscribeWhenRemoved(Action<> callback) override;
    std::string Name() const override { return m_name; }
    virtual void SetName(std::string name) { m_name = std::move(name); }
    /// `widget` is a copy of the template registered for this exact kind; any other widget is a type error.
    virtual void InitWidget(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>& popupsParent,
                            const Handle<DebugActionWidget>& widget) = 0;

    // Returns a default-constructed callback until a predicate is set, so test it before calling
    // it.
    const Callback<bool()>& EnabledPredicate() const { return m_enabledPredicate; }
    // Stores the predicate in the same field as SetEnabledPredicate, without making a Ref to
    // return.
    void SetEnabledPredicateField(Callback<bool()> predicate) { m_enabledPredicate = std::move(predicate); }
    /// Runs the removal callbacks, in the order of subscription.
    void RaiseRemoved() const;
    // Counts empty callbacks too, since SubscribeWhenRemoved stores whatever it is given, while
    // RaiseRemoved skips such entries. True therefore does not prove that something will run.
    bool HasRemovalCallbacks() const { return !m_whenRemoved.empty(); }

private:
    // This list only grows. There is no way to unsubscribe, and RaiseRemoved leaves the entries in
    // place, so a second raise runs them again.
    std::vector<Action<>> m_whenRemoved;
    std::string m_name;
    // Without a value until SetDocumentation is called. An empty string that was set still counts
    // as a value, so has_value() and a test for empty text can differ.
    std::optional<std::string> m_documentation;
    Callback<bool()> m_enabledPredicate;
};

/// A fixed text row.
class InfoDebugAction : public DebugAction {
public:
    // The displayed text doubles as the action's name, so code that reads Name() gets the full
    // text of the row.
    explicit InfoDebugAction(std::string info) { SetName(std::move(info)); }
    void InitWidget(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>& popupsParent,
                    const Handle<DebugActionWidget>& widget) override;
};

/// A text row whose text is read again each time it is asked for.
class DynamicInfoDebugAction : public DebugAction {
public:
    explicit DynamicInfoDebugAction(Callback<std::string()> getInfo) : m_getInfoAction(std::move(getInfo)) {}
    // Runs the callback on each call, so its cost and side effects come with every Name(). A
    // missing callback gives an empty text, and a name stored through SetName is not consulted.
    std::string Name() const override { return m_getInfoAction ? m_getInfoAction() : std::string(); }
    void InitWidget(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>& popupsParent,
                    const Handle<DebugActionWidget>& widget) override;

private:
    Callback<std::string()> m_getInfoAction;
};

// Pairs a callback with the closing option. The class does not act on the option itself; it only
// carries it to the widget.
class ButtonDebugAction : public DebugAction {
public:
    ButtonDebugAction(std::string name, Action<> action, bool closePanelOnInput);
    const Action<>& GetAction() const { return m_action; }
    bool ClosePanelOnInput() const { return m_closePanelOnInput; }
    void InitWidget(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>& popupsParent,
                    const Handle<DebugActionWidget>& widget) override;

private:
    Action<> m_action;
    bool m_closePanelOnInput = false;
};

class ToggleDebugAction : public DebugAction {
public:
    ToggleDebugAction(std::string name, Action<bool> setAction, Callback<bool()> getAction, bool closePanelOnInput);
    const Action<bool>& SetAction() const { return m_setAction; }
    const Callback<bool()>& GetAction() const { return m_getAction; }
    bool ClosePanelOnInput() const { return m_closePanelOnInput; }
    void InitWidget(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>& popupsParent,
                    const Handle<DebugActionWidget>& widget) override;

private:
    Action<bool> m_setAction;
    Callback<bool()> m_getAction;
    bool m_closePanelOnInput = false;
};

/// A number row with a field and two step buttons; `T` is int32_t, int64_t or float.
template <class T, class Widget>
class NumberSelectorDebugAction : public DebugAction {
public:
    // Defined inline, so the derived selectors can be constructed in any source file, while
    // InitWidget is defined and instantiated in one source file only.
    NumberSelectorDebugAction(std::string name, T step, Action<T> setAction, Callback<T()> getAction)
        : m_step(step), m_setAction(std::move(setAction)), m_getAction(std::move(getAction)) {
        SetName(std::move(name));
    }
    T Step() const { return m_step; }
    const Action<T>& SetAction() const { return m_setAction; }
    const Callback<T()>& GetAction() const { return m_getAction; }
    void InitWidget(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>& popupsParent,
                    const Handle<DebugActionWidget>& widget) override;

private:
    // The step has the type of the value, so only a float selector can take a fractional step such
    // as 0.25f. Given to an int32_t selector, 0.25 would be cut to 0 and the step would change
    // nothing.
    T m_step;
    Action<T> m_setAction;
    Callback<T()> m_getAction;
};

class IntSelectorDebugActionWidget;
class LongSelectorDebugActionWidget;
class FloatSelectorDebugActionWidget;

// A class of its own rather than an alias, so this kind has a runtime type distinct from the
// template base. The using line sits in the private part of the class, yet inherited constructors
// keep the public access they have in the base, so New can call them.
class IntSelectorDebugAction : public NumberSelectorDebugAction<int32_t, IntSelectorDebugActionWidget> {
    using NumberSelectorDebugAction::NumberSelectorDebugAction;
};
class LongSelectorDebugAction : public NumberSelectorDebugAction<int64_t, LongSelectorDebugActionWidget> {
    using NumberSelectorDebugAction::NumberSelectorDebugAction;
};
class FloatSelectorDebugAction : public NumberSelectorDebugAction<float, FloatSelectorDebugActionWidget> {
    using NumberSelectorDebugAction::NumberSelectorDebugAction;
};

using TextList = std::vector<std::string>;

// Takes its list as a callback, so the entries can differ each time they are asked for, and
// reports a choice as an int. It has no getter for a current selection, which sets it apart from
// ElementListSelectorDebugAction.
class ButtonListSelectorDebugAction : public DebugAction {
public:
    ButtonListSelectorDebugAction(std::string name, Callback<TextList()> getElements, Action<int> elementSelected,
                                  bool closePanelOnInput);
    const Callback<TextList()>& GetElementsFunc() const { return m_getElementsFunc; }
    const Action<int>& ElementSelectedAction() const { return m_elementSelectedAction; }
    bool ClosePanelOnInput() const { return m_closePanelOnInput; }
    void InitWidget(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>& popupsParent,
                    const Handle<DebugActionWidget>& widget) override;

private:
    Callback<TextList()> m_getElementsFunc;
    Action<int> m_elementSelectedAction;
    bool m_closePanelOnInput = false;
};

// Works on a list fixed at construction and on int positions into it. AddEnum relies on this: with
// the elements Low, Mid and High, a getter result of 2 stands for High, and a setter argument of 2
// means the same.
class ElementListSelectorDebugAction : public DebugAction {
public:
    ElementListSelectorDebugAction(std::string name, TextList elements, Action<int> setAction,
                                   Callback<int()> getAction, bool refreshEveryFrame);
    const TextList& Elements() const { return m_elements; }
    const Action<int>& SetAction() const { return m_setAction; }
    const Callback<int()>& GetAction() const { return m_getAction; }
    bool RefreshEveryFrame() const { return m_refreshEveryFrame; }
    void InitWidget(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>& popupsParent,
                    const Handle<DebugActionWidget>& widget) override;

private:
    TextList m_elements;
    Action<int> m_setAction;
    Callback<int()> m_getAction;
    bool m_refreshEveryFrame = false;
};

class ButtonLargeInfoDebugAction : public DebugAction {
public:
    ButtonLargeInfoDebugAction(std::string name, Callback<std::string()> infoAction);
    const Callback<std::string()>& InfoAction() const { return m_infoAction; }
    void InitWidget(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>& popupsParent,
                    const Handle<DebugActionWidget>& widget) override;

private:
    Callback<std::string()> m_infoAction;
};

// A separate class because the callback yields a Task and not a finished text. The action neither
// starts nor awaits the task; it hands the callback to the widget.
class ButtonLargeInfoAsyncDebugAction : public DebugAction {
public:
    ButtonLargeInfoAsyncDebugAction(std::string name, Callback<Task<std::string>()> infoAction);
    const Callback<Task<std::string>()>& InfoAction() const { return m_infoAction; }
    void InitWidget(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>& popupsParent,
                    const Handle<DebugActionWidget>& widget) override;

private:
    Callback<Task<std::string>()> m_infoAction;
};

// A console needs both sources: the list callback alone would not report lines that arrive after
// it was read, and the listener alone would miss the earlier ones.
class ButtonConsoleDebugAction : public DebugAction {
public:
    using LineListener = Ref<Raiseables::IListenRaiseable<std::string>>;
    ButtonConsoleDebugAction(std::string name, Callback<TextList()> logsAction, LineListener addLogRaiseable);
    const Callback<TextList()>& LogsAction() const { return m_logsAction; }
    const LineListener& AddLogRaiseable() const { return m_addLogRaiseable; }
    void InitWidget(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>& popupsParent,
                    const Handle<DebugActionWidget>& widget) override;

private:
    Callback<TextList()> m_logsAction;
    // Typed as the listening interface, although AddButtonConsole accepts an IRaiseable; the
    // raising side stays with the code that created it.
    LineListener m_addLogRaiseable;
};

}  // namespace MorvaneDebugPanel
