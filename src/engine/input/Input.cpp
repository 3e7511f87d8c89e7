#include "engine/input/Input.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Frame.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputState.h"
#include "engine/input/NamedAxes.h"

namespace engine::Input {
namespace {

/// The window pumps its events earlier in the same phase.
constexpr int kAfterEventPump = 100;

devices::InputState& State() { return devices::InputState::Get(); }

void ReadInput() {
    State().BeginFrame();
    devices::UpdateNamedAxes();
    InputAction::UpdateAll();
}

}  // namespace

FRAME_SYSTEM(Phase::Input, ReadInput, kAfterEventPump);

bool GetKey(Key key) { return State().keys.Held(key); }
bool GetKeyDown(Key key) { return State().keys.WentDown(key); }
bool GetKeyUp(Key key) { return State().keys.WentUp(key); }
bool AnyKeyDown() { return (State().keys.now & ~State().keys.before).any(); }

Vector2 MousePosition() { return State().mousePosition; }
Vector2 MouseDelta() { return State().mouseDelta; }
Vector2 MouseScrollDelta() { return State().scroll; }
bool GetMouseButton(MouseButton button) { return State().mouseButtons.Held(button); }
bool GetMouseButtonDown(MouseButton button) { return State().mouseButtons.WentDown(button); }
bool GetMouseButtonUp(MouseButton button) { return State().mouseButtons.WentUp(button); }

std::span<const Touch> Touches() { return State().touches; }
int TouchCount() { return static_cast<int>(State().touches.size()); }

Touch GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) throw RangeError(fmt::format("There is no touch {}", index));
    return State().touches[index];
}

bool GetGamepadButton(GamepadButton button) { return State().gamepadButtons.Held(button); }
bool GetGamepadButtonDown(GamepadButton button) { return State().gamepadButtons.WentDown(button); }
bool GetGamepadButtonUp(GamepadButton button) { return State().gamepadButtons.WentUp(button); }
float GetGamepadAxis(GamepadAxis axis) { return State().gamepadAxes.at(static_cast<size_t>(axis)); }

Vector3 Acceleration() { return State().acceleration; }
bool IsAccelerometerEnabled() { return State().accelerometerEnabled && HasDevice(DeviceKind::Accelerometer); }
void SetAccelerometerEnabled(bool enabled) { State().accelerometerEnabled = enabled; }

bool IsTextInputActive() { return State().textInputActive; }
std::span<const TypedInput> Typed() { return State().typed; }
const std::string& CompositionString() { return State().composition; }

const std::vector<InputDevice>& Devices() { return State().devices; }
bool HasDevice(DeviceKind kind) { return std::ranges::find(Devices(), kind, &InputDevice::kind) != Devices().end(); }

std::optional<InputDevice> CurrentGamepad() {
    const auto found = std::ranges::find(Devices(), State().currentGamepad, &InputDevice::id);
    return found == Devices().end() ? std::nullopt : std::optional(*found);
}

std::vector<std::string> GetJoystickNames() {
    std::vector<std::string> names;
    for (const InputDevice& device : Devices()) {
        if (device.kind == DeviceKind::Gamepad) names.push_back(device.displayName);
    }
    return names;
}

Event<const InputDevice&, DeviceChange>& DeviceChanged() { return State().deviceChanged; }

}  // namespace engine::Input
