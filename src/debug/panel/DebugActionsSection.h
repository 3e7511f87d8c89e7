/*
 * Keeps ordered lists of actions and reports changes to them, both for panel sections and for rows
 * that hold actions of their own. The builders work on the IDebugActionsContainer interface, and
 * DebugActionsList implements it once for both users, taking the interface to derive from as a
 * template parameter. Add and Remove change the list first and raise their event afterwards, while
 * Clear raises first and empties last. A section can be refilled through a stored refresh
 * callback; a container row instead has OnInstantiate, which its InitWidget hands to the widget.
 */
#pragma once

#include <algorithm>

#include "debug/panel/DebugActions.h"

namespace MorvaneDebugPanel {

/// What holds actions, in the order of addition: sections and the actions-container rows.
class IDebugActionsContainer {
public:
    // This interface does not derive from Object. ButtonActionsContainerDebugAction already gets
    // Object through DebugAction, and a second Object base would make conversions to it ambiguous.
    virtual ~IDebugActionsContainer() = default;
    virtual const std::vector<Ref<IDebugAction>>& DebugActions() const = 0;
    virtual void SubscribeOnAdded(Action<IDebugActionsContainer&, const Ref<IDebugAction>&> listener) = 0;
    virtual void UnsubscribeOnAdded(const Action<IDebugActionsContainer&, const Ref<IDebugAction>&>& listener) = 0;
    virtual void SubscribeOnRemoved(Action<const Ref<IDebugAction>&> listener) = 0;
    virtual void UnsubscribeOnRemoved(const Action<const Ref<IDebugAction>&>& listener) = 0;
    virtual void Add(const Ref<IDebugAction>& action) = 0;
    virtual void Remove(const Ref<IDebugAction>& action) = 0;
    virtual void Clear() = 0;
};

// Joins Object to the container interface. A section needs this because, unlike the container row,
// it has no DebugAction base to bring Object in.
class IDebugActionsSection : public Object, public IDebugActionsContainer {
public:
    virtual void Refresh() = 0;
};

/// The list and events that sections and action containers share, on top of the interface that each implements.
template <class Interface>
class DebugActionsList : public Interface {
public:
    using Added = Action<IDebugActionsContainer&, const Ref<IDebugAction>&>;
    using Removed = Action<const Ref<IDebugAction>&>;

    // Refers to the live list, so Add, Remove and Clear can invalidate iterators into it. Copy the
    // vector before a loop whose body may change the container, as Clear does.
    const std::vector<Ref<IDebugAction>>& DebugActions() const override { return m_actions; }
    void SubscribeOnAdded(Added listener) override { OnAdded += std::move(listener); }
    void UnsubscribeOnAdded(const Added& listener) override { OnAdded -= listener; }
    void SubscribeOnRemoved(Removed listener) override { OnRemoved += std::move(listener); }
    void UnsubscribeOnRemoved(const Removed& listener) override { OnRemoved -= listener; }
    /// Appends, then raises `OnAdded`.
    void Add(const Ref<IDebugAction>& action) override {
        // There is no check for duplicates: adding the same action twice gives it two places and
        // raises OnAdded twice.
        m_actions.push_back(action);
        // Passing *this tells the listener which container changed, so one listener can serve
        // several containers.
        OnAdded(*this, action);
    }
    /// Removes the first occurrence and raises `OnRemoved` only when there was one.
    void Remove(const Ref<IDebugAction>& action) override {
        // With the list A, B, A, removing A leaves B, A and raises the event once; the other entry
        // needs a second call. An action that is not in the list is ignored without an event.
        const auto found = std::ranges::find(m_actions, action);
        if (found == m_actions.end()) return;
        m_actions.erase(found);
        // When listeners run, this entry is already gone from the list. Only the list's event is
        // raised here; the action's own RaiseRemoved is not called.
        OnRemoved(action);
    }
    /// Raises `OnRemoved` for every action in list order, then empties the list.
    void Clear() override {
        // Iterates over a copy, since a listener that adds or removes actions would otherwise
        // invalidate the loop. Unlike in Remove, the actions are still listed while their events
        // are raised.
        for (const Ref<IDebugAction>& action : std::vector(m_actions)) OnRemoved(action);
        m_actions.clear();
    }

    // Public, so that a subscription made directly and one made through SubscribeOnAdded end up in
    // the same event. Dispose of a section clears both kinds.
    Event<IDebugActionsContainer&, const Ref<IDebugAction>&> OnAdded;
    Event<const Ref<IDebugAction>&> OnRemoved;

private:
    std::vector<Ref<IDebugAction>> m_actions;
};

/// A named section of the panel. Higher priorities show first.
class DebugActionsSection : public DebugActionsList<IDebugActionsSection> {
public:
    DebugActionsSection(std::string name, bool collapsable, bool collapsed, int priority,
                        Action<DebugActionsSection&> refreshAction = nullptr);

    void Refresh() override;
    /// Drops every subscription of both events.
    void Dispose();

    // The const members make a section unassignable and keep its name and priority stable, so an
    // order by Priority, once made, stays valid. Collapsed is not const and can change during the
    // section's life.
    const std::string Name;
    const bool Collapsable;
    bool Collapsed;
    const int Priority;

private:
    Action<DebugActionsSection&> m_refreshAction;
};

/// A button row whose popup lists its own actions. Nothing in the panel follows its events: its actions get widgets
/// only inside the popup, from the list as it is when the popup opens.
class ButtonActionsContainerDebugAction : public DebugAction, public DebugActionsList<IDebugActionsContainer> {
public:
    explicit ButtonActionsContainerDebugAction(std::string name) { SetName(std::move(name)); }
    void InitWidget(const Handle<RectTransform>& maxWidthRect, const Handle<RectTransform>& popupsParent,
                    const Handle<DebugActionWidget>& widget) override;

    // InitWidget passes this flag and OnInstantiate to the widget, so set both before the action
    // is added, as AddButtonActionsContainer does when it is given a build callback.
    bool ClearOnInstantiate = false;
    Event<IDebugActionsContainer&> OnInstantiate;
};

/// The builders through which game code fills a section or a container: each adds one action and returns it for
/// chaining.
namespace DebugActionsSectionExtensions {
Ref<InfoDebugAction> AddInfo(IDebugActionsContainer& container, std::string info);
Ref<DynamicInfoDebugAction> AddInfoDynamic(IDebugActionsContainer& container, Callback<std::string()> getInfo);
Ref<ButtonDebugAction> AddButton(IDebugActionsContainer& container, std::string name, Action<> action,
                                 bool closePanelOnInput = false);
Ref<ToggleDebugAction> AddToggle(IDebugActionsContainer& container, std::string name, Action<bool> set,
                                 Callback<bool()> get, bool closePanelOnInput = false);
Ref<IntSelectorDebugAction> AddIntSelector(IDebugActionsContainer& container, std::string name, int32_t step,
                                           Action<int32_t> set, Callback<int32_t()> get);
// The overloads without a step use 1 and return the base type; those with a step return the
// concrete selector.
Ref<IDebugAction> AddIntSelector(IDebugActionsContainer& container, std::string name, Action<int32_t> set,
                                 Callback<int32_t()> get);
Ref<LongSelectorDebugAction> AddLongSelector(IDebugActionsContainer& container, std::string name, int64_t step,
                                             Action<int64_t> set, Callback<int64_t()> get);
Ref<IDebugAction> AddLongSelector(IDebugActionsContainer& container, std::string name, Action<int64_t> set,
                                  Callback<int64_t()> get);
Ref<FloatSelectorDebugAction> AddFloatSelector(IDebugActionsContainer& container, std::string name, float step,
                                               Action<float> set, Callback<float()> get);
Ref<IDebugAction> AddFloatSelector(IDebugActionsContainer& container, std::string name, Action<float> set,
                                   Callback<float()> get);
Ref<ButtonListSelectorDebugAction> AddButtonListSelector(IDebugActionsContainer& container, std::string name,
                                                         Callback<TextList()> elements, Action<int> selected,
                                                         bool closePanelOnInput = false);
Ref<ElementListSelectorDebugAction> AddElementListSelector(IDebugActionsContainer& container, std::string name,
                                                           TextList elements, Action<int> set, Callback<int()> get,
                                                           bool refreshEveryFrame = false);
Ref<ButtonLargeInfoDebugAction> AddButtonLargeInfo(IDebugActionsContainer& container, std::string name,
                                                   Callback<std::string()> info);
Ref<ButtonLargeInfoAsyncDebugAction> AddButtonLargeInfoAsync(IDebugActionsContainer& container, std::string name,
                                                             Callback<Task<std::string>()> info);
Ref<ButtonConsoleDebugAction> AddButtonConsole(IDebugActionsContainer& container, std::string name,
                                               Callback<TextList()> logs,
                                               const Ref<Raiseables::IRaiseable<std::string>>& newLines);
Ref<ButtonActionsContainerDebugAction> AddButtonActionsContainer(IDebugActionsContainer& container, std::string name);
// The build callback is not run by this call. It is subscribed to OnInstantiate, whose argument is
// the container to fill.
Ref<ButtonActionsContainerDebugAction> AddButtonActionsContainer(IDebugActionsContainer& container, std::string name,
                                                                 Action<IDebugActionsContainer&> build);

/// An element-list selector over an enumeration whose values run 0, 1, 2 and so on.
template <class E>
Ref<IDebugAction> AddEnum(IDebugActionsContainer& container, std::string name, Action<E> set, Callback<E()> get,
                          bool refreshEveryFrame = false) {
    // Both lists are filled in the same loop, so the text at a position names the value at that
    // position in the other list.
    TextList texts;
    std::vector<E> values;
    for (const E value : EnumValues<E>()) {
        values.push_back(value);
        texts.emplace_back(EnumName(value));
    }
    // set and values are captured by copy because the action outlives this call. The function at()
    // throws std::out_of_range for a bad index, and an index of -1 becomes a huge size_t that
    // fails the same check.
    Action<int> setIndex(kNoOwner, [set, values](int index) { set(values.at(static_cast<size_t>(index))); });
    // Uses the numeric value as the position, which holds only for values that run from 0 without
    // gaps. With 0, 1, 2, the value 2 gives position 2, and values.at(2) leads back to it. With
    // the values 10 and 20, the result would be 10 for a list of two entries.
    Callback<int()> getIndex(kNoOwner, [get] { return static_cast<int>(get()); });
    return AddElementListSelector(container, std::move(name), std::move(texts), std::move(setIndex),
                                  std::move(getIndex), refreshEveryFrame);
}
}  // namespace DebugActionsSectionExtensions

}  // namespace MorvaneDebugPanel
