/*
 * Maps the path of each control to a function that reads it. The table is built once, on first
 * use, and the lookups return copies of its entries, whose readers capture by value and so depend
 * on nothing local. No reading is stored: a reader asks the input module whenever it is called, so
 * it gives the state of the current frame.
 */
#include "engine/input/InputControl.h"

#include <SDL_keyboard.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/input/InputState.h"
#include "engine/resources/Data.h"

namespace engine {
namespace {

using Table = std::map<std::string, InputControl, std::less<>>;
using Reader = std::function<Vector2()>;

// These slots have paths of their own, touch0 to touch4. A finger in a higher slot is still seen
// through anyTouch.
constexpr int kNamedTouches = 5;
// The position of a name is cast to GamepadButton in AddGamepad, so the order must follow that
// enum. A button added to the count needs a name here too, as a missing one would be a null
// pointer.
constexpr std::array<const char*, devices::kGamepadButtonCount> kGamepadButtonNames{
    "buttonSouth",   "buttonEast", "buttonWest",     "buttonNorth",     "select",
    "home",          "start",      "leftStickPress", "rightStickPress", "leftShoulder",
    "rightShoulder", "dpad/up",    "dpad/down",      "dpad/left",       "dpad/right"};

Vector2 Scalar(float value) { return {value, 0}; }

template <class Test>
Reader Button(Test isHeld) {
    return [isHeld] { return Scalar(isHeld() ? 1 : 0); };
}

/// Whether any of the keys is held, for an action. Keys typed into a text field are text, not actions: Backspace
/// erases rather than goes back, and W moves no focus. Escape alone still acts, so that a popup with a field can be
/// left.
bool KeysAct(const std::vector<Key>& keys) {
    // Only a control made of Escape alone passes; a group of keys that contained it would stay
    // silent during text input.
    const bool leaves = keys.size() == 1 && keys.front() == Key::Escape;
    if (!leaves && Input::IsTextInputActive()) return false;
    return std::ranges::any_of(keys, Input::GetKey);
}

// SDL writes "Left Shift", which becomes "LeftShift" here. A scancode without a name gives an
// empty string, which callers must leave out.
std::string KeyName(int code) {
    std::string name = SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
    std::erase(name, ' ');
    return name;
}

void AddKeyboard(Table& table) {
    const auto add = [&](const std::string& name, std::vector<Key> keys) {
        // Emplace leaves an existing entry as it is, so the groups added first would win over a
        // scancode of the same name.
        table.emplace("Keyboard/" + name, InputControl{DeviceKind::Keyboard, Button([keys] { return KeysAct(keys); })});
    };
    add("Shift", {Key::LeftShift, Key::RightShift});
    add("Ctrl", {Key::LeftCtrl, Key::RightCtrl});
    add("Enter", {Key::Enter, Key::NumpadEnter});
    add("Back", {Key::Back});
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
        // The scancode is cast straight to Key, which requires that Key uses SDL's numbers.
        if (std::string name = KeyName(code); !name.empty()) add(name, {static_cast<Key>(code)});
    }
}

void AddMouse(Table& table) {
    table["Mouse/position"] = {DeviceKind::Mouse, Input::MousePosition};
    table["Mouse/delta"] = {DeviceKind::Mouse, Input::MouseDelta};
    table["Mouse/scroll"] = {DeviceKind::Mouse, Input::MouseScrollDelta};
    const auto add = [&](const char* path, MouseButton button) {
        table[path] = {DeviceKind::Mouse, Button([button] { return Input::GetMouseButton(button); })};
    };
    add("Mouse/leftButton", MouseButton::Left);
    add("Mouse/rightButton", MouseButton::Right);
    add("Mouse/middleButton", MouseButton::Middle);
}

// Adds the stick as a whole, its two axes with their sign, and four halves that read from 0 up.
// With the stick at (-0.6, 0.3), "/x" reads -0.6, "/left" 0.6, "/right" 0 and "/up" 0.3. `read` is
// copied into each entry, since the caller's reader ends with the call.
void AddStick(Table& table, const std::string& path, const Reader& read) {
    table[path] = {DeviceKind::Gamepad, read};
    table[path + "/x"] = {DeviceKind::Gamepad, [read] { return Scalar(read().x); }};
    table[path + "/y"] = {DeviceKind::Gamepad, [read] { return Scalar(read().y); }};
    const auto addHalf = [&](const char* name, Vector2 direction) {
        table[path + name] = {DeviceKind::Gamepad, [=] { return Scalar(std::max(Dot(read(), direction), 0.0f)); }};
    };
    addHalf("/up", kUp2);
    addHalf("/down", kDown2);
    addHalf("/left", kLeft2);
    addHalf("/right", kRight2);
}

// Opposite directions cancel out. Right and up together make (1, 1), which is scaled to about
// (0.71, 0.71), so that a diagonal is no longer than a straight direction.
Vector2 ReadDpad() {
    const auto held = [](GamepadButton button) { return Input::GetGamepadButton(button) ? 1.0f : 0.0f; };
    return Normalized(Vector2(held(GamepadButton::DpadRight) - held(GamepadButton::DpadLeft),
                              held(GamepadButton::DpadUp) - held(GamepadButton::DpadDown)));
}

void AddGamepad(Table& table) {
    using enum GamepadAxis;
    // Being constexpr, this can be used in the lambdas below without a capture.
    constexpr auto axis = Input::GetGamepadAxis;
    AddStick(table, "Gamepad/leftStick", [] { return Vector2(axis(LeftStickX), axis(LeftStickY)); });
    AddStick(table, "Gamepad/rightStick", [] { return Vector2(axis(RightStickX), axis(RightStickY)); });
    // This also adds "Gamepad/dpad/up" and the other halves, which the loop below overwrites with
    // plain buttons. The order matters: as a half, up would read only 0.71 on a diagonal, while as
    // a button it reads 1.
    AddStick(table, "Gamepad/dpad", ReadDpad);
    table["Gamepad/leftTrigger"] = {DeviceKind::Gamepad, [] { return Scalar(axis(LeftTrigger)); }};
    table["Gamepad/rightTrigger"] = {DeviceKind::Gamepad, [] { return Scalar(axis(RightTrigger)); }};
    for (size_t index = 0; index < kGamepadButtonNames.size(); ++index) {
        const auto isHeld = [index] { return Input::GetGamepadButton(static_cast<GamepadButton>(index)); };
        table[std::string("Gamepad/") + kGamepadButtonNames[index]] = {DeviceKind::Gamepad, Button(isHeld)};
    }
}

/// Any finger when there is no slot.
bool IsFingerDown(std::optional<int> slot) {
    // A finger that has lifted stays in the list for one more frame, so being listed is not enough
    // to count as down.
    return std::ranges::any_of(devices::InputState::Get().fingers, [&](const devices::Finger& finger) {
        return finger.IsDown() && (!slot || finger.touch.fingerId == *slot);
    });
}

// A slot that no finger has used yet gets an entry here, so the reading needs no check.
Vector2 SlotPosition(int slot) { return devices::InputState::Get().slotPositions[slot]; }

void AddTouchscreen(Table& table) {
    for (int slot = 0; slot < kNamedTouches; ++slot) {
        const std::string path = fmt::format("Touchscreen/touch{}", slot);
        table[path + "/press"] = {DeviceKind::Touchscreen, Button([slot] { return IsFingerDown(slot); })};
        table[path + "/position"] = {DeviceKind::Touchscreen, [slot] { return SlotPosition(slot); }};
    }
    table["Touchscreen/anyTouch/press"] = {DeviceKind::Touchscreen, Button([] { return IsFingerDown(std::nullopt); })};
    table["Touchscreen/anyTouch/position"] = {DeviceKind::Touchscreen, [] {
                                                  // Follows the finger that has been listed longest.
                                                  // When it is gone, the next one takes over and the
                                                  // position jumps to it; with no finger left, the
                                                  // last position of slot 0 is read.
                                                  const auto& fingers = devices::InputState::Get().fingers;
                                                  return SlotPosition(fingers.empty() ? 0 : fingers[0].touch.fingerId);
                                              }};
}

const Table& AllControls() {
    static const Table table = [] {
        Table controls;
        AddKeyboard(controls);
        AddMouse(controls);
        AddGamepad(controls);
        AddTouchscreen(controls);
        return controls;
    }();
    return table;
}

}  // namespace

InputControl InputControl::Find(std::string_view path) {
    // "<Keyboard>/F1" names the same control as "Keyboard/F1".
    std::string plain(path);
    if (plain.starts_with('<')) {
        // The closing bracket goes first, as removing the opening one would shift its index. In
        // "<Keyboard>/F1" it is at 9: erasing that and then 0 leaves "Keyboard/F1". Without a
        // closing bracket the text is looked up as it stands.
        if (const size_t close = plain.find('>'); close != std::string::npos) plain.erase(close, 1).erase(0, 1);
    }
    const auto found = AllControls().find(plain);
    if (found == AllControls().end()) throw ArgumentError(fmt::format("There is no input control '{}'", path));
    return found->second;
}

InputControl InputControl::FromData(const Data& path) {
    if (AllControls().contains(path.Text())) return Find(path.Text());
    // The names are gathered only on failure, to suggest a valid one. FailUnknown must not return,
    // because nothing is returned after it.
    std::vector<std::string_view> known;
    for (const auto& [name, control] : AllControls()) known.push_back(name);
    path.FailUnknown("control", path.Text(), known);
}

std::vector<InputControl> InputControl::FromList(const Data& paths) {
    std::vector<InputControl> controls;
    for (const Data& path : paths.Items()) controls.push_back(FromData(path));
    return controls;
}

std::optional<Key> KeyNamed(std::string_view name) {
    // Scancodes without a name also give an empty string, so without this check an empty name
    // would match the first of them.
    if (name.empty()) return std::nullopt;
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
        if (KeyName(code) == name) return static_cast<Key>(code);
    }
    return std::nullopt;
}

float ReadStrongest(std::span<const InputControl> controls) {
    float strongest = 0;
    for (const InputControl& control : controls) {
        // The sign is kept: 0.3 and -0.8 give -0.8. On a tie the earlier control wins, and an
        // empty list gives 0.
        if (const float value = control.read().x; std::abs(value) > std::abs(strongest)) strongest = value;
    }
    return strongest;
}

}  // namespace engine
