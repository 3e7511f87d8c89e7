/*
 * Turns the queue of raw events into the input state of one frame. BeginFrame first makes the
 * present state the previous one, then applies events in order until one must wait, and last
 * derives the touch list and the merged gamepad from the result. A button changes at most once a
 * frame: a press and release that arrive together are spread over two frames, and everything
 * queued behind the release waits with it.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine::devices {
namespace {

constexpr float kStickDeadZone = 0.18f;
constexpr float kStickFullTilt = 0.925f;
constexpr float kMovedPixels = 1e-3f;

// Works on the length of the stick and keeps its direction, so the dead zone is round. A length of
// 0.18 gives 0, 0.925 gives 1, and 0.5525, halfway between them, gives 0.5.
Vector2 WithoutDeadZone(Vector2 stick) {
    return Normalized(stick) * InverseLerp(kStickDeadZone, kStickFullTilt, Magnitude(stick));
}

}  // namespace

InputState& InputState::Get() {
    static InputState& state = *new InputState();  // never destroyed: listeners may outlive any static
    return state;
}

// These two are present from the start, while a touchscreen or accelerometer is listed at its
// first event. Ids count from 1, which leaves 0 to mean no gamepad.
InputState::InputState() {
    EnsureDevice(DeviceKind::Keyboard, "Keyboard");
    EnsureDevice(DeviceKind::Mouse, "Mouse");
}

// The id is valid at once, so events for the device can be queued right behind this one. The
// device itself is listed only when BeginFrame gets to it.
int InputState::EnqueueNewDevice(DeviceKind kind, std::string displayName) {
    Enqueue(DeviceEvent{{++m_lastDeviceId, kind, std::move(displayName)}, DeviceChange::Added});
    return m_lastDeviceId;
}

void InputState::BeginFrame() {
    ForgetLastFrame();
    // An event is removed only after it has been applied, so one that must wait stays in front. A
    // listener of `deviceChanged` may enqueue meanwhile: push_back on a deque leaves references to
    // its elements valid.
    while (!m_queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, m_queue.front())) {
        m_queue.pop_front();
    }
    ListTouches();
    MergeGamepads();
}

void InputState::ForgetLastFrame() {
    keys.before = keys.now;
    mouseButtons.before = mouseButtons.now;
    gamepadButtons.before = gamepadButtons.now;
    for (auto& [id, gamepad] : m_gamepads) gamepad.buttons.before = gamepad.buttons.now;
    mouseDelta = scroll = kZero2;
    typed.clear();
    // Lifted fingers are dropped a frame late, so that their end can be seen. This must come
    // before the loop, which would otherwise turn them back into resting ones.
    std::erase_if(fingers, [](const Finger& finger) { return !finger.IsDown(); });
    for (Finger& finger : fingers) {
        finger.touch.phase = TouchPhase::Stationary;
        finger.touch.deltaPosition = kZero2;
    }
}

bool InputState::Apply(const KeyEvent& event) {
    // Only a real change waits. A repeated press of a held key passes, and is typed again below.
    if (keys.Held(event.key) != event.down && keys.Changed(event.key)) return false;
    keys.Set(event.key, event.down);
    if (event.down) {
        typed.push_back({"", event.key, keys.Held(Key::LeftCtrl) || keys.Held(Key::RightCtrl),
                         keys.Held(Key::LeftShift) || keys.Held(Key::RightShift)});
    }
    return true;
}

bool InputState::Apply(const TextEvent& event) {
    if (!textInputActive) return true;
    // Uncommitted text replaces the composition as a whole. A commit clears it, and an empty
    // commit does nothing more.
    composition = event.committed ? "" : event.text;
    if (event.committed && !event.text.empty()) typed.push_back({event.text});
    return true;
}

bool InputState::Apply(const MouseMoveEvent& event) {
    if (event.position == mousePosition) return true;
    if (mouseButtons.now != mouseButtons.before) return false;  // a click is seen where it happened
    // Moves add up, so the delta covers the whole frame even when several events arrive.
    mouseDelta += event.position - mousePosition;
    mousePosition = event.position;
    return true;
}

bool InputState::Apply(const MouseButtonEvent& event) {
    if (mouseButtons.Changed(event.button)) return false;
    mouseButtons.Set(event.button, event.down);
    return true;
}

bool InputState::Apply(const ScrollEvent& event) {
    scroll += event.notches;
    return true;
}

bool InputState::Apply(const TouchEvent& event) {
    EnsureDevice(DeviceKind::Touchscreen, "Touchscreen");
    const auto finger = std::ranges::find(fingers, event.finger, &Finger::source);
    if (finger == fingers.end()) {
        // A finger whose beginning was not seen is ignored until it touches down anew.
        if (event.phase != TouchPhase::Began) return true;
        // Takes the lowest free slot: with 0 and 2 in use, the new finger gets 1. One that lifted
        // in this frame still holds its slot.
        int slot = 0;
        while (std::ranges::any_of(fingers, [&](const Finger& other) { return other.touch.fingerId == slot; })) ++slot;
        fingers.push_back({event.finger, {slot, TouchPhase::Began, event.position}});
        slotPositions[slot] = event.position;
        return true;
    }
    Touch& touch = finger->touch;
    // A new touch shows as Began for a whole frame before anything else happens to it. A finger
    // that has lifted waits until its old entry is dropped, and then begins as a new touch.
    if (touch.phase == TouchPhase::Began || !finger->IsDown()) return false;
    touch.phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
    // The delta needs the old position, so it comes before the next line.
    touch.deltaPosition += event.position - touch.position;
    touch.position = slotPositions[touch.fingerId] = event.position;
    return true;
}

bool InputState::Apply(const GamepadButtonEvent& event) {
    const auto gamepad = m_gamepads.find(event.device);
    if (gamepad == m_gamepads.end()) return true;
    if (gamepad->second.buttons.Changed(event.button)) return false;
    gamepad->second.buttons.Set(event.button, event.down);
    currentGamepad = event.device;
    return true;
}

bool InputState::Apply(const GamepadAxisEvent& event) {
    const auto gamepad = m_gamepads.find(event.device);
    if (gamepad == m_gamepads.end() || !std::isfinite(event.value)) return true;
    // Raw values are kept here; the dead zone is taken off in MergeGamepads.
    gamepad->second.axes.at(static_cast<size_t>(event.axis)) = Clamp(event.value, -1, 1);
    // A stick that drifts within the dead zone does not make its gamepad the current one.
    if (std::abs(event.value) > kStickDeadZone) currentGamepad = event.device;
    return true;
}

bool InputState::Apply(const AccelerationEvent& event) {
    EnsureDevice(DeviceKind::Accelerometer, "Accelerometer");
    if (std::isfinite(Magnitude(event.value))) acceleration = event.value;
    return true;
}

bool InputState::Apply(const DeviceEvent& event) {
    const int id = event.device.id;
    // Entries here are never removed, so that a later change, which may carry only the id, still
    // finds the kind and name.
    if (event.change == DeviceChange::Added) m_knownDevices[id] = event.device;
    if (!m_knownDevices.contains(id)) return true;
    const InputDevice device = m_knownDevices.at(id);

    // Every change starts by taking the device out, so one that is added or reconnected twice is
    // listed once, and a gamepad comes back with no button held.
    std::erase_if(devices, [id](const InputDevice& listed) { return listed.id == id; });
    m_gamepads.erase(id);
    if (event.change == DeviceChange::Added || event.change == DeviceChange::Reconnected) {
        devices.push_back(device);
        if (device.kind == DeviceKind::Gamepad) m_gamepads[currentGamepad = id] = {};
    } else if (currentGamepad == id) {
        // Falls back to the gamepad with the highest id, or to 0 when none is left.
        currentGamepad = m_gamepads.empty() ? 0 : m_gamepads.rbegin()->first;
    }
    // Raised last, so that listeners see the lists already updated.
    deviceChanged(device, event.change);
    return true;
}

void InputState::EnsureDevice(DeviceKind kind, const char* displayName) {
    if (std::ranges::find(devices, kind, &InputDevice::kind) != devices.end()) return;
    // Applied directly, since the event that needs the device is being applied now and a queued
    // one would come after it.
    Apply(DeviceEvent{{++m_lastDeviceId, kind, displayName}, DeviceChange::Added});
}

void InputState::ListTouches() {
    touches.clear();
    for (const Finger& finger : fingers) touches.push_back(finger.touch);
    constexpr MouseButton kButton = MouseButton::Left;
    // The left mouse button stands in for a finger only while there is no real one. The frame of
    // its release counts too, so that the touch can end.
    if (!touches.empty() || !(mouseButtons.Held(kButton) || mouseButtons.WentUp(kButton))) return;

    Touch touch{0, TouchPhase::Stationary, mousePosition, mouseDelta, true};
    if (Magnitude(mouseDelta) > kMovedPixels) touch.phase = TouchPhase::Moved;
    if (mouseButtons.WentUp(kButton)) touch.phase = TouchPhase::Ended;
    // Comes last because a press starts a touch without movement, whatever the mouse did in this
    // frame.
    if (mouseButtons.WentDown(kButton)) touch = {0, TouchPhase::Began, mousePosition, kZero2, true};
    touches.push_back(touch);
}

void InputState::MergeGamepads() {
    // Only `now` is rebuilt; ForgetLastFrame has saved the last merged state in `before`. A button
    // held on two gamepads stays held until both let go.
    gamepadButtons.now.reset();
    gamepadAxes = {};
    for (const auto& [id, gamepad] : m_gamepads) {
        gamepadButtons.now |= gamepad.buttons.now;
        const auto& raw = gamepad.axes;
        const Vector2 left = WithoutDeadZone({raw[0], raw[1]}), right = WithoutDeadZone({raw[2], raw[3]});
        const std::array axes{left.x, left.y, right.x, right.y, raw[4], raw[5]};
        for (size_t axis = 0; axis < kGamepadAxisCount; ++axis) {
            // Each axis takes the reading farthest from 0 and keeps its sign: -0.8 on one gamepad
            // beats 0.5 on another.
            if (std::abs(axes[axis]) > std::abs(gamepadAxes[axis])) gamepadAxes[axis] = axes[axis];
        }
    }
}

}  // namespace engine::devices
