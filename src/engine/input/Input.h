#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/input/Controls.h"
#include "engine/input/InputDevice.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen. It is listed from the frame in which it lands to the frame in which it lifts.
struct Touch {
    int fingerId = 0;  ///< the lowest number that was free when the finger landed
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};
    Vector2 deltaPosition{};
    bool isMouse = false;  ///< the left mouse button standing in for the first finger
};

/// One step of typing: either text or a key press, which repeats while the key is held.
struct TypedInput {
    std::string text;  ///< UTF-8; empty for a key
    Key key = Key::None;
    bool ctrl = false;
    bool shift = false;
};

/// The state of every input device, fixed for the length of a frame. Positions are screen pixels from the bottom left.
/// "Down" and "Up" hold for one frame. A press and its release never fall into the same frame, however quick they were.
namespace Input {

bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);
bool AnyKeyDown();

Vector2 MousePosition();
Vector2 MouseDelta();
/// Wheel notches turned in this frame; y is positive away from the player.
Vector2 MouseScrollDelta();
bool GetMouseButton(MouseButton button);
bool GetMouseButtonDown(MouseButton button);
bool GetMouseButtonUp(MouseButton button);

/// In the order in which they landed. With no finger on the screen, the held left mouse button is one.
std::span<const Touch> Touches();
int TouchCount();
/// Throws when there is no such touch.
Touch GetTouch(int index);

/// These read all gamepads as one. Sticks have their dead zone removed.
bool GetGamepadButton(GamepadButton button);
bool GetGamepadButtonDown(GamepadButton button);
bool GetGamepadButtonUp(GamepadButton button);
float GetGamepadAxis(GamepadAxis axis);

/// The named axes and buttons of content/input/axes.yaml. An unknown name throws. `GetAxis` eases keys in and out.
float GetAxis(std::string_view name);
float GetAxisRaw(std::string_view name);
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);
bool GetButtonUp(std::string_view name);

/// In g; a device lying face up reads (0, 0, -1), and so does one without an accelerometer.
Vector3 Acceleration();
/// The switch only records that the game wants tilt: readings arrive either way. Off without an accelerometer.
bool IsAccelerometerEnabled();
void SetAccelerometerEnabled(bool enabled);

/// Text arrives only between these two. The caret tells an input method where to put its candidate window.
void StartTextInput(Vector2 caretPosition);
void StopTextInput();
bool IsTextInputActive();
/// This frame's text and key presses, in order.
std::span<const TypedInput> Typed();
/// What an input method has composed but not yet committed.
const std::string& CompositionString();
std::string ClipboardText();
void SetClipboardText(const std::string& text);

/// A keyboard and a mouse are there from the start; a touchscreen appears with its first touch.
const std::vector<InputDevice>& Devices();
bool HasDevice(DeviceKind kind);
/// The gamepad that was used or added last.
std::optional<InputDevice> CurrentGamepad();
std::vector<std::string> GetJoystickNames();
Event<const InputDevice&, DeviceChange>& DeviceChanged();

/// A window of the program's own that stands over the game until it is answered, such as a payment sheet, holds the
/// input: while it does, every other reader sees nothing pressed, typed or touched, and the holder reads inside
/// `ReadAsHolder`. The newest holder reads; releasing one that does not hold changes nothing.
void Hold(const void* holder);
void Release(const void* holder);
bool IsHeld();
void ReadAsHolder(const void* holder, const std::function<void()>& read);

}  // namespace Input
}  // namespace engine
