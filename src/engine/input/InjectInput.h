#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/input/Controls.h"
#include "engine/input/InputDevice.h"

/// Input from tests, scripts and the device stand-in. It joins the queue that the window's events go through and shows
/// in the next frame; a release queued right behind its press shows one frame later. Positions are screen pixels from
/// the bottom left.
namespace engine::InjectInput {

void KeyDown(Key key);
void KeyUp(Key key);
/// Down and up: takes two frames.
void KeyPress(Key key);
/// Committed text, and an input method's unfinished text. Dropped unless text input is active.
void Text(std::string text);
void Composition(std::string text);

void MouseMove(Vector2 position);
void MouseDown(MouseButton button = MouseButton::Left);
void MouseUp(MouseButton button = MouseButton::Left);
/// Move, down and up: takes two frames.
void Click(Vector2 position, MouseButton button = MouseButton::Left);
void Scroll(Vector2 notches);

/// `finger` is any number that tells this finger from the others.
void TouchDown(int finger, Vector2 position);
void TouchMove(int finger, Vector2 position);
void TouchUp(int finger, Vector2 position);

/// Returns the new device's id.
int AddDevice(DeviceKind kind, std::string displayName);
int AddGamepad(std::string displayName = "Gamepad");
void RemoveDevice(int device);
/// Reports one change alone, as a wireless device that drops out and returns does.
void ChangeDevice(int device, DeviceChange change);

void GamepadDown(int device, GamepadButton button);
void GamepadUp(int device, GamepadButton button);
/// Down and up: takes two frames.
void GamepadPress(int device, GamepadButton button);
void GamepadMove(int device, GamepadAxis axis, float value);

/// In g. The first reading adds an accelerometer.
void Acceleration(Vector3 acceleration);

}  // namespace engine::InjectInput
