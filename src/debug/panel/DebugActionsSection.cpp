/*
 * Implements the shared setters of DebugAction, the section object, and the builder functions that
 * create actions and put them in a container. A builder moves its arguments into a new action and
 * passes it to AddNew, which calls the container's Add and returns the same Ref. A container based
 * on DebugActionsList raises OnAdded inside Add, so its listeners see the action before the caller
 * can chain a setter such as SetDocumentation. What a listener needs at that moment must therefore
 * be set before AddNew.
 */
#include "debug/panel/DebugActionsSection.h"

#include "debug/panel/DebugActionWidgets.h"

namespace MorvaneDebugPanel {

// Overwrites an earlier text and raises no event, so a row that is already built is not told about
// the change.
Ref<IDebugAction> DebugAction::SetDocumentation(std::string documentation) {
    m_documentation = std::move(documentation);
    return this;
}

// Only one predicate is kept: a second call replaces the first instead of combining the two. To
// require two conditions, pass one predicate that checks both.
Ref<IDebugAction> DebugAction::SetEnabledPredicate(Callback<bool()> predicate) {
    m_enabledPredicate = std::move(predicate);
    return this;
}

// Appends, in contrast to the two setters above, which replace. Subscribing the same callback
// twice makes it run twice.
Ref<IDebugAction> DebugAction::SubscribeWhenRemoved(Action<> callback) {
    m_whenRemoved.push_back(std::move(callback));
    return this;
}

void DebugAction::RaiseRemoved() const {
    // Walks a copy, because a callback may subscribe another one and make m_whenRemoved reallocate
    // under the loop. With two callbacks of which the first adds a third, this raise runs two, and
    // the third waits for the next raise.
    for (const Action<>& callback : std::vector(m_whenRemoved)) {
        // Empty callbacks are skipped. An exception from one callback leaves the loop, and those
        // after it do not run.
        if (callback) callback();
    }
}

// The refresh callback is only stored, not run, so a new section starts without actions until
// someone adds them or calls Refresh.
DebugActionsSection::DebugActionsSection(std::string name, bool collapsable, bool collapsed, int priority,
                                         Action<DebugActionsSection&> refreshAction)
    : Name(std::move(name)),
      Collapsable(collapsable),
      Collapsed(collapsed),
      Priority(priority),
      m_refreshAction(std::move(refreshAction)) {}

void DebugActionsSection::Refresh() {
    // The section goes to its own callback, which can then clear and refill it. Nothing is cleared
    // beforehand, so a callback that only adds would append to the old actions on each refresh.
    // Without a callback, Refresh does nothing.
    if (m_refreshAction) m_refreshAction(*this);
}

// The actions stay in the list and OnRemoved is not raised. Later Add and Remove calls still
// change the list, but reach nobody until something subscribes again.
void DebugActionsSection::Dispose() {
    OnAdded.Clear();
    OnRemoved.Clear();
}

namespace DebugActionsSectionExtensions {

namespace {
// T is deduced from the new action, so the caller gets the concrete type back while the container
// stores it as an IDebugAction. The parameter holds its own Ref, which keeps the action alive even
// if a listener removes it again during Add.
template <class T>
Ref<T> AddNew(IDebugActionsContainer& container, Ref<T> action) {
    container.Add(action);
    return action;
}
}  // namespace

Ref<InfoDebugAction> AddInfo(IDebugActionsContainer& container, std::string info) {
    return AddNew(container, New<InfoDebugAction>(std::move(info)));
}

Ref<DynamicInfoDebugAction> AddInfoDynamic(IDebugActionsContainer& container, Callback<std::string()> getInfo) {
    return AddNew(container, New<DynamicInfoDebugAction>(std::move(getInfo)));
}

Ref<ButtonDebugAction> AddButton(IDebugActionsContainer& container, std::string name, Action<> action,
                                 bool closePanelOnInput) {
    return AddNew(container, New<ButtonDebugAction>(std::move(name), std::move(action), closePanelOnInput));
}

Ref<ToggleDebugAction> AddToggle(IDebugActionsContainer& container, std::string name, Action<bool> set,
                                 Callback<bool()> get, bool closePanelOnInput) {
    return AddNew(container,
                  New<ToggleDebugAction>(std::move(name), std::move(set), std::move(get), closePanelOnInput));
}

Ref<IntSelectorDebugAction> AddIntSelector(IDebugActionsContainer& container, std::string name, int32_t step,
                                           Action<int32_t> set, Callback<int32_t()> get) {
    return AddNew(container, New<IntSelectorDebugAction>(std::move(name), step, std::move(set), std::move(get)));
}

// Returns the base type, unlike the overload with a step. Call that one with a step of 1 when the
// IntSelectorDebugAction itself is needed.
Ref<IDebugAction> AddIntSelector(IDebugActionsContainer& container, std::string name, Action<int32_t> set,
                                 Callback<int32_t()> get) {
    return AddIntSelector(container, std::move(name), 1, std::move(set), std::move(get));
}

Ref<LongSelectorDebugAction> AddLongSelector(IDebugActionsContainer& container, std::string name, int64_t step,
                                             Action<int64_t> set, Callback<int64_t()> get) {
    return AddNew(container, New<LongSelectorDebugAction>(std::move(name), step, std::move(set), std::move(get)));
}

Ref<IDebugAction> AddLongSelector(IDebugActionsContainer& container, std::string name, Action<int64_t> set,
                                  Callback<int64_t()> get) {
    // The extra argument selects the overload with a step, so this does not call itself. The int
    // literal is widened to int64_t.
    return AddLongSelector(container, std::move(name), 1, std::move(set), std::move(get));
}

Ref<FloatSelectorDebugAction> AddFloatSelector(IDebugActionsContainer& container, std::string name, float step,
                                               Action<float> set, Callback<float()> get) {
    return AddNew(container, New<FloatSelectorDebugAction>(std::move(name), step, std::move(set), std::move(get)));
}

Ref<IDebugAction> AddFloatSelector(IDebugActionsContainer& container, std::string name, Action<float> set,
                                   Callback<float()> get) {
    return AddFloatSelector(container, std::move(name), 1.0f, std::move(set), std::move(get));
}

Ref<ButtonListSelectorDebugAction> AddButtonListSelector(IDebugActionsContainer& container, std::string name,
                                                         Callback<TextList()> elements, Action<int> selected,
                                                         bool closePanelOnInput) {
    return AddNew(container, New<ButtonListSelectorDebugAction>(std::move(name), std::move(elements),
                                                                std::move(selected), closePanelOnInput));
}

Ref<ElementListSelectorDebugAction> AddElementListSelector(IDebugActionsContainer& container, std::string name,
                                                           TextList elements, Action<int> set, Callback<int()> get,
                                                           bool refreshEveryFrame) {
    return AddNew(container, New<ElementListSelectorDebugAction>(std::move(name), std::move(elements), std::move(set),
                                                                 std::move(get), refreshEveryFrame));
}

Ref<ButtonLargeInfoDebugAction> AddButtonLargeInfo(IDebugActionsContainer& container, std::string name,
                                                   Callback<std::string()> info) {
    return AddNew(container, New<ButtonLargeInfoDebugAction>(std::move(name), std::move(info)));
}

Ref<ButtonLargeInfoAsyncDebugAction> AddButtonLargeInfoAsync(IDebugActionsContainer& container, std::string name,
                                                             Callback<Task<std::string>()> info) {
    return AddNew(container, New<ButtonLargeInfoAsyncDebugAction>(std::move(name), std::move(info)));
}

Ref<ButtonConsoleDebugAction> AddButtonConsole(IDebugActionsContainer& container, std::string name,
                                               Callback<TextList()> logs,
                                               const Ref<Raiseables::IRaiseable<std::string>>& newLines) {
    // Converts the raiseable to the listening interface that the action stores. Both Refs concern
    // the same object, so lines the caller raises on newLines arrive at whoever listens through
    // the action.
    return AddNew(container, New<ButtonConsoleDebugAction>(std::move(name), std::move(logs),
                                                           ButtonConsoleDebugAction::LineListener(newLines)));
}

// Adds an empty container. Its actions come from later calls on the returned Ref, and
// ClearOnInstantiate stays false.
Ref<ButtonActionsContainerDebugAction> AddButtonActionsContainer(IDebugActionsContainer& container, std::string name) {
    return AddNew(container, New<ButtonActionsContainerDebugAction>(std::move(name)));
}

Ref<ButtonActionsContainerDebugAction> AddButtonActionsContainer(IDebugActionsContainer& container, std::string name,
                                                                 Action<IDebugActionsContainer&> build) {
    const Ref<ButtonActionsContainerDebugAction> action = New<ButtonActionsContainerDebugAction>(std::move(name));
    // The callback and the flag must be in place before AddNew. Add can raise OnAdded, and a
    // listener that builds the row right then calls InitWidget, which passes both to the widget.
    // Set afterwards, they could come too late for that row.
    action->OnInstantiate += std::move(build);
    action->ClearOnInstantiate = true;
    return AddNew(container, action);
}

}  // namespace DebugActionsSectionExtensions

}  // namespace MorvaneDebugPanel
