/*
 * Keeps a list with one selected index and moves it by direct call, by step or by swipe. Drag
 * events enter SwipeStepper, whose two virtual steps the template answers by walking the list
 * until an item may be selected. Direct calls and steps meet in Select, which stores the index and
 * then raises the two events, the item event first. Events start switched off, so Init picks its
 * item silently unless SetEnableEvents(true) came before it.
 */
#pragma once

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/ui/events/EventHandlers.h"
#include "foundation/Prelude.h"

/// What a selector asks of its items, be they values or references.
class IUISelectorItem {
public:
    virtual ~IUISelectorItem() = default;
    virtual bool CanBeSelected() const = 0;
};

ENUM(EDragDirection, Horizontal, Vertical);

/// Turns one swipe into one step, however far it goes.
class SwipeStepper : public Component, public DragHandler {
public:
    virtual void SelectNextItem() = 0;
    virtual void SelectPreviousItem() = 0;

    void OnBeginDrag(const PointerEvent&) override { m_dragProcessed = false; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { m_dragProcessed = false; }

private:
    EDragDirection m_dragDirection = EDragDirection::Horizontal;
    float m_minDragDistance = 50;  // pixels
    bool m_dragProcessed = false;

    REGISTERED(SwipeStepper, Component);
};

/// A list of items with one selected. It draws nothing: a screen derives from it and follows its events.
template <class T>
class UISelectorTemplate : public SwipeStepper {
public:
    using ItemEvent = Event<T, T>;             // the old item and the new
    using IndexEvent = Event<int, int, bool>;  // the old index, the new, and whether the step wrapped round

    std::vector<T>& items() { return m_items; }
    int selectedIdx() const { return m_selectedIdx; }
    void SetSelectedIdx(int index) { SelectItem(index); }
    T selectedItem() const { return GetItem(m_selectedIdx); }
    bool enableEvents() const { return m_enableEvents; }
    void SetEnableEvents(bool enable) { m_enableEvents = enable; }

    void Init(std::vector<T> items = {}) {
        m_items = std::move(items);
        SelectItem(0);
    }

    T GetItem(int index) const { return Holds(index) ? m_items[index] : T(); }

    // A missing item is found at end(), so in a list of 3 it becomes index 3, which Holds rejects,
    // and nothing changes. Of equal items the first is taken.
    void SelectItem(const T& item) { SelectItem(static_cast<int>(std::ranges::find(m_items, item) - m_items.begin())); }
    void SelectItem(int index) {
        if (CanSelect(index)) Select(index, false);
    }
    void SelectNextItem() override { Step(1); }
    void SelectPreviousItem() override { Step(-1); }

    ItemEvent OnSelectionChanged;
    IndexEvent OnSelectionIndexChanged;

protected:
    bool m_loop = false;

private:
    bool Holds(int index) const { return index >= 0 && index < std::ssize(m_items); }

    bool CanSelect(int index) const {
        // Items reached through -> may be null, and a null one counts as not selectable; plain
        // values are asked directly.
        if constexpr (requires(T item) { item->CanBeSelected(); }) {
            return Holds(index) && m_items[index] && m_items[index]->CanBeSelected();
        } else {
            return Holds(index) && m_items[index].CanBeSelected();
        }
    }

    // Visits at most count places, which ends a looping walk through a list with nothing to
    // select. With 3 items, m_loop set and index 2, a step of 1 visits 0, 1 and then 2 itself, so
    // a lone selectable item is selected again with looped true. Without m_loop the walk stops at
    // the edge and changes nothing.
    void Step(int direction) {
        const int count = static_cast<int>(m_items.size());
        bool looped = false;
        for (int visited = 0, index = m_selectedIdx + direction; visited < count; ++visited, index += direction) {
            if (!Holds(index)) {
                if (!m_loop) return;
                index = direction > 0 ? 0 : count - 1;
                looped = true;
            }
            if (CanSelect(index)) return Select(index, looped);
        }
    }

    // While the component is disabled nothing changes. The index is stored before the events go
    // out, so a listener that reads selectedIdx() sees the new one.
    void Select(int index, bool looped) {
        if (!Enabled()) return;
        const int old = std::exchange(m_selectedIdx, index);
        if (!m_enableEvents) return;
        OnSelectionChanged(GetItem(old), GetItem(index));
        OnSelectionIndexChanged(old, index, looped);
    }

    std::vector<T> m_items;
    int m_selectedIdx = 0;
    bool m_enableEvents = false;

    REGISTERED_TEMPLATE(UISelectorTemplate, SwipeStepper) {
        FIELD(m_loop);
        FIELD(m_selectedIdx);
        FIELD(m_enableEvents);
    }
};
