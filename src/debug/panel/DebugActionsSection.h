#pragma once

#include "foundation/Prelude.h"

/// The debug panel's model: named sections of actions that game code fills, and that the panel's views draw as
/// rows. An action holds no view state; the rows that show actions belong to the panel's views.
namespace MorvaneDebugPanel {

/// One row of a section: a name, an optional documentation text and an optional condition for being shown.
class DebugAction : public Object {
public:
    virtual std::string Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::optional<std::string>& Documentation() const { return m_documentation; }
    Ref<DebugAction> SetDocumentation(std::string documentation);
    Ref<DebugAction> SetEnabledPredicate(Callback<bool()> predicate);
    Ref<DebugAction> SubscribeWhenRemoved(Action<> callback);
    const Callback<bool()>& EnabledPredicate() const { return m_enabledPredicate; }
    /// Runs the removal callbacks, in the order of subscription.
    void RaiseRemoved() const;

private:
    std::vector<Action<>> m_whenRemoved;
    std::string m_name;
    std::optional<std::string> m_documentation;
    Callback<bool()> m_enabledPredicate;
};

/// A text row whose text is read again each time it is asked for.
class DynamicInfoDebugAction : public DebugAction {
public:
    explicit DynamicInfoDebugAction(Callback<std::string()> getInfo) : m_getInfoAction(std::move(getInfo)) {}
    std::string Name() const override { return m_getInfoAction ? m_getInfoAction() : std::string(); }

private:
    Callback<std::string()> m_getInfoAction;
};

/// A button row.
class ButtonDebugAction : public DebugAction {
public:
    ButtonDebugAction(std::string name, Action<> action, bool closePanelOnInput);
    const Action<>& GetAction() const { return m_action; }
    bool ClosePanelOnInput() const { return m_closePanelOnInput; }

private:
    Action<> m_action;
    bool m_closePanelOnInput = false;
};

/// What holds actions, in the order of addition.
class IDebugActionsContainer : public Object {
public:
    virtual const std::vector<Ref<DebugAction>>& DebugActions() const = 0;
    virtual void Add(const Ref<DebugAction>& action) = 0;
    virtual void Remove(const Ref<DebugAction>& action) = 0;
    virtual void Clear() = 0;

    Event<const Ref<IDebugActionsContainer>&, const Ref<DebugAction>&> OnAdded;
    Event<const Ref<DebugAction>&> OnRemoved;
};

/// A named section of the panel. Higher priorities show first.
class DebugActionsSection : public IDebugActionsContainer {
public:
    DebugActionsSection(std::string name, bool collapsable, bool collapsed, int priority,
                        Action<const Ref<DebugActionsSection>&> refreshAction = nullptr);

    const std::vector<Ref<DebugAction>>& DebugActions() const override { return m_actions; }
    void Add(const Ref<DebugAction>& action) override;
    void Remove(const Ref<DebugAction>& action) override;
    void Clear() override;
    void Refresh();
    void Dispose();

    const std::string Name;
    const bool Collapsable;
    bool Collapsed;
    const int Priority;

private:
    std::vector<Ref<DebugAction>> m_actions;
    Action<const Ref<DebugActionsSection>&> m_refreshAction;
};

/// The builders through which game code fills a section: each adds one action and returns it for chaining.
namespace DebugActionsSectionExtensions {
Ref<DynamicInfoDebugAction> AddInfoDynamic(IDebugActionsContainer& container, Callback<std::string()> getInfo);
Ref<ButtonDebugAction> AddButton(IDebugActionsContainer& container, std::string name, Action<> action,
                                 bool closePanelOnInput = false);
}  // namespace DebugActionsSectionExtensions

}  // namespace MorvaneDebugPanel
