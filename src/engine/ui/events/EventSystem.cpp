/*
 * Once a frame the current system turns touches, then the mouse, then keys and gamepad into
 * handler calls. Devices holds the state that lasts between frames: a Pointer for each mouse
 * button, one for each finger that is down, and the Navigator. Disabling the system or losing
 * focus only raises a flag there, and the next Process cancels the pointers before it reads new
 * input. Selection is separate from the pointers, and navigation goes to whatever is selected once
 * they have been handled.
 */
#include "engine/ui/events/EventSystem.h"

#include <map>

#include "engine/core/Frame.h"
#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/Navigator.h"
#include "engine/ui/events/Pointer.h"
#include "engine/ui/events/ScreenSpace.h"

namespace engine {
namespace {

// In the order of Awake, which decides whom Current prefers. Entries of destroyed systems stay
// until the next Awake, so readers must skip null handles.
std::vector<Handle<EventSystem>>& AllSystems() {
    static std::vector<Handle<EventSystem>> systems;
    return systems;
}

Pointer MousePointer(MouseButton button) { return Pointer(PointerEvent::kMouseId + static_cast<int>(button), button); }

void ProcessUiEvents() {
    const Ref<EventSystem> system = EventSystem::Current().Lock();
    if (system) system->Process();
    Selectable::RefreshAll();
}

}  // namespace

FRAME_SYSTEM(Phase::UiEvents, ProcessUiEvents);

REGISTER(EventSystem) {
    OPTIONAL_FIELD_AS(m_firstSelected, "firstSelected");
    FIELD(sendNavigationEvents);
    FIELD(dragThreshold);
}

/// A handler may disable the system in mid-frame, so pointers are only ever cancelled from here, between handlers.
struct EventSystem::Devices {
    void ProcessMouse(EventSystem& system);
    void ProcessTouch(EventSystem& system, const Touch& touch);
    void CancelAll();

    std::array<Pointer, 3> mouse{MousePointer(MouseButton::Left), MousePointer(MouseButton::Right),
                                 MousePointer(MouseButton::Middle)};
    // By finger id, from the touch's Began until it ends or everything is cancelled.
    std::map<int, Pointer> fingers;
    Navigator navigator;
    bool mouseInUse = false;  // a mouse that was left lying somewhere does not hover while fingers are used
    bool interrupted = false;
};

void EventSystem::Devices::ProcessMouse(EventSystem& system) {
    const Vector2 position = Input::MousePosition();
    // Compares with the position of the last Track, so this must come before the loop below
    // overwrites it. Once true, it stays so until a finger goes down.
    mouseInUse =
        mouseInUse || position != mouse.front().State().position || Input::GetMouseButtonDown(MouseButton::Left);
    const Handle<GameObject> hovered = mouseInUse ? ObjectAt(position) : nullptr;
    for (Pointer& pointer : mouse) {
        const MouseButton button = pointer.State().button;
        pointer.Track(position, hovered);
        // All three pointers track the same object; one alone reports hovering, or handlers would
        // hear each enter and exit three times.
        if (button == MouseButton::Left) pointer.UpdateHover();
        if (Input::GetMouseButtonDown(button)) pointer.Press(&system);
        pointer.Drag(system.dragThreshold);
        // Asked by the button's state, so it runs in every frame in which the button is up, and
        // after Press, so that a click within one frame still gets both.
        if (!Input::GetMouseButton(button)) pointer.Release(true);
    }
    mouse.front().Scroll(Input::MouseScrollDelta());
}

void EventSystem::Devices::ProcessTouch(EventSystem& system, const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        mouseInUse = false;
        // An id may come back while its old pointer is still here; that one is cancelled before
        // the new press.
        fingers.try_emplace(touch.fingerId, touch.fingerId).first->second.Cancel();
    }
    const auto found = fingers.find(touch.fingerId);
    // After CancelAll, a finger still held down is ignored until it begins a new touch.
    if (found == fingers.end()) return;

    Pointer& finger = found->second;
    finger.Track(touch.position, ObjectAt(touch.position));
    finger.UpdateHover();
    if (touch.phase == TouchPhase::Began) finger.Press(&system);
    finger.Drag(system.dragThreshold);
    if (touch.phase == TouchPhase::Ended) finger.Release(true);
    // A cancelled touch skips the Release above and is only cancelled.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        finger.Cancel();
        fingers.erase(found);
    }
}

void EventSystem::Devices::CancelAll() {
    for (Pointer& pointer : mouse) pointer.Cancel();
    // The map is emptied before any handler can run.
    for (auto& [id, finger] : std::exchange(fingers, {})) finger.Cancel();
}

EventSystem::EventSystem() : m_devices(std::make_unique<Devices>()) {}

EventSystem::~EventSystem() = default;

void EventSystem::Awake() {
    std::erase(AllSystems(), nullptr);
    AllSystems().emplace_back(this);
}

void EventSystem::Start() {
    // A selection made before Start wins over the registered one.
    if (m_firstSelected && !m_selected) SetSelected(m_firstSelected);
}

void EventSystem::OnDisable() { m_devices->interrupted = true; }

void EventSystem::OnApplicationFocus(bool focused) {
    if (!focused) m_devices->interrupted = true;
}

Handle<EventSystem> EventSystem::Current() {
    Handle<EventSystem> disabled;
    for (const Handle<EventSystem>& system : AllSystems()) {
        if (system && system->IsActiveAndEnabled()) return system;
        if (!disabled) disabled = system;
    }
    // A disabled system is still returned so that Process can cancel the pointers it held.
    return disabled;
}

void EventSystem::Process() {
    // Must precede the enabled check, or a disabled system would never let go of its presses.
    if (std::exchange(m_devices->interrupted, false)) m_devices->CancelAll();
    if (!IsActiveAndEnabled()) return;
    for (const Touch& touch : Input::Touches()) {
        if (!touch.isMouse && IsActiveAndEnabled()) m_devices->ProcessTouch(*this, touch);
    }
    // Asked anew before each device, as a handler may just have disabled the system.
    if (IsActiveAndEnabled()) m_devices->ProcessMouse(*this);
    if (IsActiveAndEnabled() && sendNavigationEvents) m_devices->navigator.Process(Selected());
}

void EventSystem::SetSelected(Handle<GameObject> object) {
    if (object.Get() == m_selected.Get()) return;
    // Set before anyone is told, so handlers already see the new selection. If A's OnDeselect
    // selects C while B is being selected, the inner call tells B and C, and the check below then
    // keeps B from hearing OnSelect.
    const Handle<GameObject> before = std::exchange(m_selected, object);
    Dispatch::Send<SelectionHandler>(before, [](SelectionHandler& handler) { handler.OnDeselect(); });
    // A handler may pass the selection on; those after it then hear nothing.
    Dispatch::Send<SelectionHandler>(object, [&](SelectionHandler& handler) {
        if (m_selected == object) handler.OnSelect();
    });
}

Handle<GameObject> EventSystem::ObjectAt(Vector2 screenPoint) {
    const std::vector<Handle<Graphic>> hits = Canvas::RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front()->GetGameObject();
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
    if (pointerId >= PointerEvent::kMouseId) return static_cast<bool>(m_devices->mouse.front().State().hovered);
    const auto finger = m_devices->fingers.find(pointerId);
    return finger != m_devices->fingers.end() && finger->second.State().hovered;
}

bool EventSystem::Click(const Handle<GameObject>& object) {
    if (!Dispatch::Nearest<ClickHandler>(object, &ClickHandler::TakesClicks)) return false;
    // A pointer of its own, so the real mouse's press and hover state stay untouched.
    Pointer pointer = MousePointer(MouseButton::Left);
    pointer.Track(ScreenRectOf(*object).Center(), object);
    pointer.Press(Current().Get());
    pointer.Release(true);
    return true;
}

}  // namespace engine
