#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <map>
#include <variant>

#include "engine/input/Input.h"

/// The inside of the input module: the one queue that SDL and injection both feed, and the state that it builds.
namespace engine::devices {

inline constexpr size_t kKeyCount = 512;
inline constexpr size_t kMouseButtonCount = 3;
inline constexpr size_t kGamepadButtonCount = 15;
inline constexpr size_t kGamepadAxisCount = 6;
inline constexpr Vector3 kFaceUp{0, 0, -1};

struct KeyEvent {
    Key key;
    bool down;
};
struct TextEvent {
    std::string text;
    bool committed;
};
struct MouseMoveEvent {
    Vector2 position;
};
struct MouseButtonEvent {
    MouseButton button;
    bool down;
};
struct ScrollEvent {
    Vector2 notches;
};
struct TouchEvent {
    int64_t finger;
    TouchPhase phase;
    Vector2 position;
};
struct GamepadButtonEvent {
    int device;
    GamepadButton button;
    bool down;
};
struct GamepadAxisEvent {
    int device;
    GamepadAxis axis;
    float value;
};
struct AccelerationEvent {
    Vector3 value;
};
/// Only an added device needs its kind and name filled in.
struct DeviceEvent {
    InputDevice device;
    DeviceChange change;
};
using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, ScrollEvent, TouchEvent,
                                GamepadButtonEvent, GamepadAxisEvent, AccelerationEvent, DeviceEvent>;

/// A bank of buttons, now and a frame ago. An index beyond it reads as never pressed.
template <size_t Count>
struct Buttons {
    bool Held(auto button) const { return Test(now, button); }
    bool WentDown(auto button) const { return Held(button) && !Test(before, button); }
    bool WentUp(auto button) const { return !Held(button) && Test(before, button); }
    bool Changed(auto button) const { return Held(button) != Test(before, button); }
    void Set(auto button, bool down) {
        if (static_cast<size_t>(button) < Count) now[static_cast<size_t>(button)] = down;
    }
    static bool Test(const std::bitset<Count>& bits, auto button) {
        return static_cast<size_t>(button) < Count && bits[static_cast<size_t>(button)];
    }

    std::bitset<Count> now;
    std::bitset<Count> before;
};

/// A real finger. Its touch's id is its slot, which keeps its last position after it has lifted.
struct Finger {
    int64_t source;
    Touch touch;

    bool IsDown() const { return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled; }
};

class InputState {
public:
    static InputState& Get();

    void Enqueue(InputEvent event) { m_queue.push_back(std::move(event)); }
    /// Announces a device and returns its id.
    int EnqueueNewDevice(DeviceKind kind, std::string displayName);
    /// Applies queued events up to the first that would hide an earlier one from this frame; the rest wait.
    void BeginFrame();

    Buttons<kKeyCount> keys;
    Buttons<kMouseButtonCount> mouseButtons;
    Vector2 mousePosition{};
    Vector2 mouseDelta{};
    Vector2 scroll{};

    std::vector<Finger> fingers;
    std::map<int, Vector2> slotPositions;
    std::vector<Touch> touches;

    Buttons<kGamepadButtonCount> gamepadButtons;
    std::array<float, kGamepadAxisCount> gamepadAxes{};
    int currentGamepad = 0;

    Vector3 acceleration = kFaceUp;
    bool accelerometerEnabled = false;

    bool textInputActive = false;
    std::vector<TypedInput> typed;
    std::string composition;

    std::vector<InputDevice> devices;
    Event<const InputDevice&, DeviceChange> deviceChanged;

private:
    struct Gamepad {
        Buttons<kGamepadButtonCount> buttons;
        std::array<float, kGamepadAxisCount> axes{};
    };

    InputState();

    void ForgetLastFrame();
    // Each returns false when its event must wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const ScrollEvent& event);
    bool Apply(const TouchEvent& event);
    bool Apply(const GamepadButtonEvent& event);
    bool Apply(const GamepadAxisEvent& event);
    bool Apply(const AccelerationEvent& event);
    bool Apply(const DeviceEvent& event);
    void EnsureDevice(DeviceKind kind, const char* displayName);
    void ListTouches();
    void MergeGamepads();

    std::deque<InputEvent> m_queue;
    std::map<int, Gamepad> m_gamepads;
    std::map<int, InputDevice> m_knownDevices;
    int m_lastDeviceId = 0;
};

}  // namespace engine::devices
