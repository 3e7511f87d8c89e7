/*
 * Translates SDL's events into the engine's input, and serves text entry and the clipboard.
 * HandleEvent sorts events by type and hands them to InjectInput or queues them in InputState.
 * Pointer positions are converted with the sizes that SetViewport stores in the one shared
 * Desktop, so those must follow each resize. Opened gamepads are kept there too, and later gamepad
 * events find their engine device through it. Calls that need a window test for SDL's video first.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/InjectInput.h"
#include "engine/input/InputState.h"

namespace engine::Input {
namespace {

using namespace devices;

// HandleEvent casts SDL's codes straight to the engine's enums, so the numbers must agree. These
// samples stop the build if they drift apart.
static_assert(static_cast<int>(Key::UpArrow) == SDL_SCANCODE_UP && static_cast<int>(Key::Back) == SDL_SCANCODE_AC_BACK);
static_assert(static_cast<int>(GamepadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(GamepadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

constexpr Vector2 kDefaultScreen{1280, 720};
constexpr int kCaretHeight = 24;

struct OpenGamepad {
    SDL_GameController* controller;
    int device;
};

struct Desktop {
    Vector2 windowSize = kDefaultScreen;
    Vector2 screenSize = kDefaultScreen;
    // Keyed by SDL's instance id, which stays with a gamepad while it is connected; a device index
    // can shift when another is unplugged.
    std::map<SDL_JoystickID, OpenGamepad> gamepads;
    std::string clipboard;  // used when there is no window
};

Desktop& TheDesktop() {
    static Desktop desktop;
    return desktop;
}

bool HasVideo() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

/// From shares of the window, counted from its top left.
Vector2 ToScreen(Vector2 share) { return Vector2(share.x, 1 - share.y) * TheDesktop().screenSize; }

// Turns window units into screen pixels counted from the bottom left. In a 1280x720 window with a
// 1920x1080 screen, (320, 180) is the share (0.25, 0.25) and becomes (480, 810).
void MoveMouse(int x, int y) { InjectInput::MouseMove(ToScreen(Vector2(x, y) / TheDesktop().windowSize)); }

void HandleMouseButton(const SDL_MouseButtonEvent& event) {
    static const std::map<int, MouseButton> kButtons{{SDL_BUTTON_LEFT, MouseButton::Left},
                                                     {SDL_BUTTON_RIGHT, MouseButton::Right},
                                                     {SDL_BUTTON_MIDDLE, MouseButton::Middle}};
    // SDL can repeat a touch as mouse events. Those are dropped, since the finger events already
    // report it, and so are buttons outside the map.
    if (event.which == SDL_TOUCH_MOUSEID || !kButtons.contains(event.button)) return;
    // The move goes first, so that the press happens where the click was even if no motion event
    // came before it.
    MoveMouse(event.x, event.y);
    InputState::Get().Enqueue(MouseButtonEvent{kButtons.at(event.button), event.type == SDL_MOUSEBUTTONDOWN});
}

void HandleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    const SDL_TouchDeviceType type = HasVideo() ? SDL_GetTouchDeviceType(event.touchId) : SDL_TOUCH_DEVICE_DIRECT;
    const bool isTouchpad = type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    // Drops fingers that SDL makes up from the mouse, and those on a touchpad, whose positions are
    // not places on the screen.
    if (event.touchId == SDL_MOUSE_TOUCHID || isTouchpad) return;
    // SDL gives finger positions as shares from 0 to 1 already, so unlike the mouse's they are not
    // divided by the window's size.
    InputState::Get().Enqueue(TouchEvent{event.fingerId, phase, ToScreen({event.x, event.y})});
}

void OpenGamepadAt(int index) {
    // A gamepad present at the start can be found by OpenDevices and also announced by an event.
    // The second finding must not open it again.
    if (TheDesktop().gamepads.contains(SDL_JoystickGetDeviceInstanceID(index))) return;
    SDL_GameController* controller = SDL_GameControllerOpen(index);
    if (!controller) return;
    const char* name = SDL_GameControllerName(controller);
    TheDesktop().gamepads[SDL_JoystickGetDeviceInstanceID(index)] = {controller,
                                                                     InjectInput::AddGamepad(name ? name : "Gamepad")};
}

void CloseGamepad(SDL_JoystickID id) {
    // Taking the entry out of the map keeps it alive for the two calls below. An id that was never
    // opened gives an empty node.
    const auto gamepad = TheDesktop().gamepads.extract(id);
    if (!gamepad) return;
    SDL_GameControllerClose(gamepad.mapped().controller);
    InjectInput::RemoveDevice(gamepad.mapped().device);
}

int DeviceOf(SDL_JoystickID id) {
    const auto found = TheDesktop().gamepads.find(id);
    // A gamepad that isn't in the map reports as device 0.
    return found == TheDesktop().gamepads.end() ? 0 : found->second.device;
}

void HandleGamepadAxis(const SDL_ControllerAxisEvent& event) {
    if (event.axis >= kGamepadAxisCount) return;
    const auto axis = static_cast<GamepadAxis>(event.axis);
    // SDL counts a stick pulled down as positive, so the two vertical axes are negated to make up
    // positive. Triggers and horizontal axes keep their sign.
    const bool countsDownwards = axis == GamepadAxis::LeftStickY || axis == GamepadAxis::RightStickY;
    const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    InjectInput::GamepadMove(DeviceOf(event.which), axis, countsDownwards ? -value : value);
}

}  // namespace

void OpenDevices() {
    if (HasVideo() && !IsTextInputActive())
        SDL_StopTextInput();  // else an input method would swallow the steering keys
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Info(std::string("No gamepad support: ") + SDL_GetError());
        return;
    }
    // Joysticks for which SDL has no controller mapping are passed over.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_IsGameController(index)) OpenGamepadAt(index);
    }
}

void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN: return InjectInput::KeyDown(static_cast<Key>(event.key.keysym.scancode));
        case SDL_KEYUP: return InjectInput::KeyUp(static_cast<Key>(event.key.keysym.scancode));
        case SDL_TEXTINPUT: return InjectInput::Text(event.text.text);
        case SDL_TEXTEDITING: return InjectInput::Composition(event.edit.text);
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) MoveMouse(event.motion.x, event.motion.y);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
        case SDL_MOUSEWHEEL: return InjectInput::Scroll({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN: return HandleFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return HandleFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return HandleFinger(event.tfinger, TouchPhase::Ended);
        // Here `which` is a device index, but in the removal event below it is an instance id. The
        // two are not interchangeable.
        case SDL_CONTROLLERDEVICEADDED: return OpenGamepadAt(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return CloseGamepad(event.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
            return InjectInput::GamepadDown(DeviceOf(event.cbutton.which), GamepadButton{event.cbutton.button});
        case SDL_CONTROLLERBUTTONUP:
            return InjectInput::GamepadUp(DeviceOf(event.cbutton.which), GamepadButton{event.cbutton.button});
        case SDL_CONTROLLERAXISMOTION: return HandleGamepadAxis(event.caxis);
        default: return;
    }
}

void SetViewport(Vector2 windowSize, Vector2 screenSize) {
    // At least 1 each way, because positions are divided by these sizes and a window may report 0.
    TheDesktop().windowSize = glm::max(windowSize, kOne2);
    TheDesktop().screenSize = glm::max(screenSize, kOne2);
}

void StartTextInput(Vector2 caretPosition) {
    // The flag is set even without a window; only the calls to SDL are skipped then.
    const bool wasActive = std::exchange(InputState::Get().textInputActive, true);
    if (!HasVideo()) return;
    const Vector2 share = caretPosition / TheDesktop().screenSize;
    // The reverse of what MoveMouse does: (480, 810) on a 1920x1080 screen goes back to (320, 180)
    // in a 1280x720 window.
    const Vector2 caret = Vector2(share.x, 1 - share.y) * TheDesktop().windowSize;
    // The area reaches upwards from the caret: for a caret at y 180 it spans 156 to 180.
    const SDL_Rect area{ToInt(caret.x), ToInt(caret.y) - kCaretHeight, 1, kCaretHeight};
    SDL_SetTextInputRect(&area);
    // Calling again while active only moves the area, so the caret can be followed without
    // restarting the input.
    if (!wasActive) SDL_StartTextInput();
}

void StopTextInput() {
    InputState::Get().textInputActive = false;
    // Unfinished composition is dropped, or it would linger after the input has ended.
    InputState::Get().composition.clear();
    if (HasVideo()) SDL_StopTextInput();
}

std::string ClipboardText() {
    if (!HasVideo()) return TheDesktop().clipboard;
    // SDL allocates this text and the caller must release it with SDL_free. The result is copied
    // into the string before that happens, and null gives an empty one.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text) {
    TheDesktop().clipboard = text;
    if (HasVideo()) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine::Input
