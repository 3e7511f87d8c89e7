/*
 * Keeps one pointer's state between frames and turns it into handler calls. `Track` records the
 * position and the hovered object, and the other steps read that record, so it has to run before
 * them. A press fixes the press and click targets; the drag target is looked for only once the
 * pointer moves, and a drag taken by another object ends the press and rules out the click. A
 * release empties all three targets.
 */
#include "engine/ui/events/Pointer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {
namespace {

/// After so many seconds without moving, a pointer is at rest.
constexpr float kRestTime = 0.08f;

bool Holds(const std::vector<Handle<GameObject>>& objects, const Handle<GameObject>& object) {
    return std::ranges::find(objects, object) != objects.end();
}

/// The nearest object that takes presses or clicks: one that takes only presses keeps them from a button around it.
Handle<GameObject> PressTargetOf(const Handle<GameObject>& object) {
    return Dispatch::Climb(object, [](const Handle<GameObject>& candidate) {
        return Dispatch::Has<PressHandler>(candidate, &PressHandler::TakesPresses) ||
               Dispatch::Has<ClickHandler>(candidate, &ClickHandler::TakesClicks);
    });
}

}  // namespace

Vector2 ToVector(MoveDirection direction) {
    // Indexed by the enum's value, so the entries must stay in the order Left, Up, Right, Down.
    constexpr std::array kVectors{kLeft2, kUp2, kRight2, kDown2};
    return kVectors[static_cast<size_t>(direction)];
}

Pointer::Pointer(int id, MouseButton button) {
    m_event.pointerId = id;
    m_event.button = button;
}

void Pointer::Track(Vector2 position, Handle<GameObject> hovered) {
    m_moved = position != m_event.position;
    if (m_moved) {
        m_event.delta = position - m_event.position;
        m_lastMoveTime = Time::UnscaledNow();
    } else if (Time::UnscaledNow() - m_lastMoveTime > kRestTime) {
        // Until the rest time is over the last delta stays, so a release just after a flick still
        // carries its movement: after a move at 1.00 it is kept at 1.05 and zero at 1.09.
        m_event.delta = kZero2;
    }
    m_event.position = position;
    m_event.hovered = std::move(hovered);
}

void Pointer::UpdateHover() {
    if (m_entered.empty() ? !m_event.hovered : m_entered.front() == m_event.hovered) return;
    std::vector<Handle<GameObject>> entered;
    for (auto object = m_event.hovered; object; object = Dispatch::ParentOf(object)) entered.push_back(object);
    // The new chain is stored before any handler runs, and the loops use local copies. Ancestors
    // in both chains hear nothing: going from one button to another in the same panel sends the
    // panel neither an exit nor an enter.
    const auto before = std::exchange(m_entered, entered);
    for (const auto& object : before) {
        if (Holds(entered, object)) continue;
        Dispatch::Send<HoverHandler>(object, [this](HoverHandler& handler) { handler.OnPointerExit(m_event); });
    }
    for (const auto& object : entered) {
        if (Holds(before, object)) continue;
        Dispatch::Send<HoverHandler>(object, [this](HoverHandler& handler) { handler.OnPointerEnter(m_event); });
    }
}

void Pointer::Press(EventSystem* system) {
    m_isPressed = true;
    // Movement that came with the press does not count towards a drag; `Drag` waits for a later
    // `Track` that sees the position change.
    m_moved = false;
    m_event.delta = kZero2;
    m_event.pressPosition = m_event.position;
    m_event.pressed = m_event.hovered;
    // Pressing a part of the selected object keeps the selection, since the nearest selection
    // handler above it is compared. This comes before the press is sent, so a handler may select
    // something itself.
    if (system && Dispatch::Nearest<SelectionHandler>(m_event.pressed) != system->Selected())
        system->SetSelected(nullptr);

    m_pressTarget = m_clickTarget = PressTargetOf(m_event.pressed);
    // The handle is tested again after each call, because a handler may have destroyed the object.
    for (auto object = m_event.pressed; object; object = object ? Dispatch::ParentOf(object) : nullptr) {
        Dispatch::Send<DragHandler>(object, [this](DragHandler& handler) { handler.OnDragPossible(m_event); });
    }
    Dispatch::Send<PressHandler>(m_pressTarget, [this](PressHandler& handler) { handler.OnPointerDown(m_event); });
}

void Pointer::BeginDrag(float threshold) {
    const auto takesIt = [this](const DragHandler& handler) { return handler.TakesDrag(m_event); };
    const Handle<GameObject> target = Dispatch::Nearest<DragHandler>(m_event.pressed, takesIt);
    if (!target) return;
    // Measured from where the press began, not per frame: with a threshold of 10, two moves of 6
    // in one direction start a drag.
    const bool farEnough = Distance(m_event.position, m_event.pressPosition) >= threshold;
    if (!farEnough && !Dispatch::Has<DragHandler>(target, &DragHandler::DragsAtOnce)) return;

    m_dragTarget = target;
    m_event.dragging = true;
    // When a list takes the drag from a button inside it, the button gets its up now and no click
    // later. An object that takes both keeps its press and may still be clicked.
    if (target != m_pressTarget) {
        m_clickTarget = nullptr;
        SendUp();
    }
    Dispatch::Send<DragHandler>(target, [this](DragHandler& handler) { handler.OnBeginDrag(m_event); });
}

void Pointer::Drag(float threshold) {
    if (!m_isPressed || !m_moved) return;
    if (!m_event.dragging) BeginDrag(threshold);
    Dispatch::Send<DragHandler>(m_dragTarget, [this](DragHandler& handler) { handler.OnDrag(m_event); });
}

void Pointer::SendUp() {
    // Emptying the target before the call means that a release after a drag took over does not
    // send a second up.
    Dispatch::Send<PressHandler>(std::exchange(m_pressTarget, nullptr),
                                 [this](PressHandler& handler) { handler.OnPointerUp(m_event); });
}

void Pointer::Release(bool mayClick) {
    if (!std::exchange(m_isPressed, false)) return;
    const Handle<GameObject> clicked = std::exchange(m_clickTarget, nullptr);
    // Decided before the up is sent, as its handler may change what is there. Sliding from a
    // button's label to its icon still clicks, since both climb to the same target.
    const bool isClick = mayClick && PressTargetOf(m_event.hovered) == clicked;
    SendUp();
    if (isClick)
        Dispatch::Send<ClickHandler>(clicked, [this](ClickHandler& handler) { handler.OnPointerClick(m_event); });
    // The end of the drag comes after the up and the click; `dragging` and `pressed` are cleared
    // only afterwards, so all three handlers can still read them.
    Dispatch::Send<DragHandler>(std::exchange(m_dragTarget, nullptr),
                                [this](DragHandler& handler) { handler.OnEndDrag(m_event); });
    m_event.dragging = false;
    m_event.pressed = nullptr;
}

void Pointer::Scroll(Vector2 notches) {
    if (notches == kZero2) return;
    m_event.scrollDelta = notches;
    Dispatch::Send<WheelHandler>(Dispatch::Nearest<WheelHandler>(m_event.hovered),
                                 [this](WheelHandler& handler) { handler.OnScroll(m_event); });
    m_event.scrollDelta = kZero2;
}

void Pointer::Cancel() {
    Release(false);
    // With nothing hovered, the update builds an empty chain and sends an exit to everything
    // entered.
    m_event.hovered = nullptr;
    UpdateHover();
}

}  // namespace engine
