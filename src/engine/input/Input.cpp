/*
 * Answers questions about input from the one InputState, which ReadInput moves on in the input
 * phase. Readings of keys, buttons, touches, movement and typed text first ask Hidden, which
 * compares the newest holder with the reader that ReadAsHolder sets while its callback runs. The
 * pointer's position, the acceleration, the composition and the device list are given out whoever
 * holds the input.
 */
#include "engine/input/Input.h"
#include "engine/input/InputReaders.h"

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

std::vector<const void*> g_holders;  // the newest last
// Null outside ReadAsHolder, so that ordinary readers do not match a holder.
const void* g_reader = nullptr;

devices::InputState& State() { return devices::InputState::Get(); }

/// While a holder has the input, other readers see the pointer where it is, and nothing pressed, typed or moved.
bool Hidden() { return !g_holders.empty() && g_reader != g_holders.back(); }

// Made on first use, so that a listener added while the statics of other files are still being set
// up finds the list ready.
std::vector<void (*)()>& ReadListeners() {
    static std::vector<void (*)()> listeners;
    return listeners;
}

void ReadInput() {
    // This comes first, so that the listeners, the named axes and the actions all work from the
    // new frame's state. A listener must not add another from inside the loop, as growing the
    // vector would invalidate the iteration.
    devices::InputState::Get().BeginFrame();
    for (void (*listener)() : ReadListeners()) listener();
    devices::UpdateNamedAxes();
    InputAction::UpdateAll();
}

}  // namespace

FRAME_SYSTEM(Phase::Input, ReadInput, kAfterEventPump);

void AddReadListener(void (*listener)()) { ReadListeners().push_back(listener); }

bool GetKey(Key key) { return !Hidden() && State().keys.Held(key); }
bool GetKeyDown(Key key) { return !Hidden() && State().keys.WentDown(key); }
bool GetKeyUp(Key key) { return !Hidden() && State().keys.WentUp(key); }
// Leaves the keys that are down now and were not before: 0110 now and 0100 before give 0010, so a
// key that is merely still held does not count.
bool AnyKeyDown() { return !Hidden() && (State().keys.now & ~State().keys.before).any(); }

Vector2 MousePosition() { return State().mousePosition; }
Vector2 MouseDelta() { return Hidden() ? Vector2(0, 0) : State().mouseDelta; }
Vector2 MouseScrollDelta() { return Hidden() ? Vector2(0, 0) : State().scroll; }
bool GetMouseButton(MouseButton button) { return !Hidden() && State().mouseButtons.Held(button); }
bool GetMouseButtonDown(MouseButton button) { return !Hidden() && State().mouseButtons.WentDown(button); }
bool GetMouseButtonUp(MouseButton button) { return !Hidden() && State().mouseButtons.WentUp(button); }

std::span<const Touch> Touches() { return Hidden() ? std::span<const Touch>() : State().touches; }
int TouchCount() { return static_cast<int>(Touches().size()); }

Touch GetTouch(int index) {
    // The count is 0 while the input is hidden, so even index 0 throws then.
    if (index < 0 || index >= TouchCount()) throw RangeError(fmt::format("There is no touch {}", index));
    return State().touches[index];
}

bool GetGamepadButton(GamepadButton button) { return !Hidden() && State().gamepadButtons.Held(button); }
bool GetGamepadButtonDown(GamepadButton button) { return !Hidden() && State().gamepadButtons.WentDown(button); }
bool GetGamepadButtonUp(GamepadButton button) { return !Hidden() && State().gamepadButtons.WentUp(button); }
float GetGamepadAxis(GamepadAxis axis) { return Hidden() ? 0 : State().gamepadAxes.at(static_cast<size_t>(axis)); }

Vector3 Acceleration() { return State().acceleration; }
bool IsAccelerometerEnabled() { return State().accelerometerEnabled && HasDevice(DeviceKind::Accelerometer); }
void SetAccelerometerEnabled(bool enabled) { State().accelerometerEnabled = enabled; }

bool IsTextInputActive() { return State().textInputActive; }
std::span<const TypedInput> Typed() { return Hidden() ? std::span<const TypedInput>() : State().typed; }
const std::string& CompositionString() { return State().composition; }

const std::vector<InputDevice>& Devices() { return State().devices; }
bool HasDevice(DeviceKind kind) { return std::ranges::find(Devices(), kind, &InputDevice::kind) != Devices().end(); }

std::optional<InputDevice> CurrentGamepad() {
    const auto found = std::ranges::find(Devices(), State().currentGamepad, &InputDevice::id);
    // Empty when the id on record belongs to no device in the list.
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

void Hold(const void* holder) {
    // Taking out the earlier entry keeps a holder in the list once and moves it to the top: with A
    // and B holding, another Hold by A gives B, A. One Release therefore ends its hold, however
    // often it called Hold.
    std::erase(g_holders, holder);
    g_holders.push_back(holder);
}

void Release(const void* holder) { std::erase(g_holders, holder); }

bool IsHeld() { return !g_holders.empty(); }

void ReadAsHolder(const void* holder, const std::function<void()>& read) {
    // The reader from before is kept so that calls can nest, and is put back on both ways out. If
    // a throwing callback left its holder here, later readers would pass for that holder.
    const void* const outer = std::exchange(g_reader, holder);
    try {
        read();
    } catch (...) {
        g_reader = outer;
        throw;
    }
    g_reader = outer;
}

void ReadPastHolders(const std::function<void()>& read) {
    ReadAsHolder(g_holders.empty() ? nullptr : g_holders.back(), read);
}

}  // namespace engine::Input
