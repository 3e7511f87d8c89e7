/*
 * Wraps the arguments of a call in an event struct and queues it with the one InputState, so no
 * key, button or axis changes at the moment of the call. Calls that stand for several steps are
 * built from the single ones, and the order of their lines is the order in which the steps are
 * queued. Adding a device has its own way into the state, because it has to give an id back.
 */
#include "engine/input/InjectInput.h"

#include "engine/input/InputState.h"

namespace engine::InjectInput {
namespace {

using namespace devices;

void Send(InputEvent event) { InputState::Get().Enqueue(std::move(event)); }

}  // namespace

void KeyDown(Key key) { Send(KeyEvent{key, true}); }
void KeyUp(Key key) { Send(KeyEvent{key, false}); }

void KeyPress(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void Text(std::string text) { Send(TextEvent{std::move(text), true}); }
void Composition(std::string text) { Send(TextEvent{std::move(text), false}); }

void MouseMove(Vector2 position) { Send(MouseMoveEvent{position}); }
void MouseDown(MouseButton button) { Send(MouseButtonEvent{button, true}); }
void MouseUp(MouseButton button) { Send(MouseButtonEvent{button, false}); }

void Click(Vector2 position, MouseButton button) {
    // The move is queued first, so that the pointer is already in place when the press is read.
    MouseMove(position);
    MouseDown(button);
    MouseUp(button);
}

void Scroll(Vector2 notches) { Send(ScrollEvent{notches}); }

void TouchDown(int finger, Vector2 position) { Send(TouchEvent{finger, TouchPhase::Began, position}); }
void TouchMove(int finger, Vector2 position) { Send(TouchEvent{finger, TouchPhase::Moved, position}); }
void TouchUp(int finger, Vector2 position) { Send(TouchEvent{finger, TouchPhase::Ended, position}); }

int AddDevice(DeviceKind kind, std::string displayName) {
    return InputState::Get().EnqueueNewDevice(kind, std::move(displayName));
}

int AddGamepad(std::string displayName) { return AddDevice(DeviceKind::Gamepad, std::move(displayName)); }

void RemoveDevice(int device) {
    ChangeDevice(device, DeviceChange::Removed);
    ChangeDevice(device, DeviceChange::Disconnected);
}

// Only the id and the change say anything here: kind and name are fillers whatever the device is,
// so the device has to be found by its id.
void ChangeDevice(int device, DeviceChange change) { Send(DeviceEvent{{device, DeviceKind::Other, ""}, change}); }

void GamepadDown(int device, GamepadButton button) { Send(GamepadButtonEvent{device, button, true}); }
void GamepadUp(int device, GamepadButton button) { Send(GamepadButtonEvent{device, button, false}); }

void GamepadPress(int device, GamepadButton button) {
    GamepadDown(device, button);
    GamepadUp(device, button);
}

void GamepadMove(int device, GamepadAxis axis, float value) { Send(GamepadAxisEvent{device, axis, value}); }

void Acceleration(Vector3 acceleration) { Send(AccelerationEvent{acceleration}); }

}  // namespace engine::InjectInput
