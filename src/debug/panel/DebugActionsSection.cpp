#include "debug/panel/DebugActionsSection.h"

namespace MorvaneDebugPanel {

Ref<DebugAction> DebugAction::SetDocumentation(std::string documentation) {
    m_documentation = std::move(documentation);
    return this;
}

Ref<DebugAction> DebugAction::SetEnabledPredicate(Callback<bool()> predicate) {
    m_enabledPredicate = std::move(predicate);
    return this;
}

Ref<DebugAction> DebugAction::SubscribeWhenRemoved(Action<> callback) {
    m_whenRemoved.push_back(std::move(callback));
    return this;
}

void DebugAction::RaiseRemoved() const {
    for (const Action<>& callback : m_whenRemoved) {
        if (callback) callback();
    }
}

ButtonDebugAction::ButtonDebugAction(std::string name, Action<> action, bool closePanelOnInput)
    : m_action(std::move(action)), m_closePanelOnInput(closePanelOnInput) {
    SetName(std::move(name));
}

DebugActionsSection::DebugActionsSection(std::string name, bool collapsable, bool collapsed, int priority,
                                         Action<const Ref<DebugActionsSection>&> refreshAction)
    : Name(std::move(name)),
      Collapsable(collapsable),
      Collapsed(collapsed),
      Priority(priority),
      m_refreshAction(std::move(refreshAction)) {}

void DebugActionsSection::Add(const Ref<DebugAction>& action) {
    m_actions.push_back(action);
    OnAdded(Ref<IDebugActionsContainer>(this), action);
}

void DebugActionsSection::Remove(const Ref<DebugAction>& action) {
    const auto found = std::ranges::find(m_actions, action);
    if (found == m_actions.end()) return;
    m_actions.erase(found);
    OnRemoved(action);
}

void DebugActionsSection::Clear() {
    for (const Ref<DebugAction>& action : std::vector(m_actions)) OnRemoved(action);
    m_actions.clear();
}

void DebugActionsSection::Refresh() {
    if (m_refreshAction) m_refreshAction(Ref<DebugActionsSection>(this));
}

void DebugActionsSection::Dispose() {
    OnAdded.Clear();
    OnRemoved.Clear();
}

namespace DebugActionsSectionExtensions {

Ref<DynamicInfoDebugAction> AddInfoDynamic(IDebugActionsContainer& container, Callback<std::string()> getInfo) {
    const Ref<DynamicInfoDebugAction> action = New<DynamicInfoDebugAction>(std::move(getInfo));
    container.Add(action);
    return action;
}

Ref<ButtonDebugAction> AddButton(IDebugActionsContainer& container, std::string name, Action<> action,
                                 bool closePanelOnInput) {
    const Ref<ButtonDebugAction> button = New<ButtonDebugAction>(std::move(name), std::move(action), closePanelOnInput);
    container.Add(button);
    return button;
}

}  // namespace DebugActionsSectionExtensions

}  // namespace MorvaneDebugPanel
