#pragma once

#include <cstdint>

namespace engine {

/// A key by its place on a US keyboard, so that WASD is the same cluster on every layout. Values are USB usage ids.
// clang-format off
enum class Key : std::uint16_t {
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash,
    Semicolon = 51, Quote, Backquote, Comma, Period, Slash, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    PrintScreen, ScrollLock, Pause, Insert, Home, PageUp, Delete, End, PageDown,
    RightArrow, LeftArrow, DownArrow, UpArrow,
    NumpadMinus = 86, NumpadPlus, NumpadEnter,
    LeftCtrl = 224, LeftShift, LeftAlt, LeftMeta, RightCtrl, RightShift, RightAlt, RightMeta,
    Back = 270,  ///< the system's back key, on remotes and media keyboards
};
// clang-format on

enum class MouseButton : std::uint8_t { Left, Right, Middle };

enum class GamepadButton : std::uint8_t {
    South,
    East,
    West,
    North,
    Select,
    Home,
    Start,
    LeftStickPress,
    RightStickPress,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};

/// Sticks run from -1 to 1, right and up positive; triggers from 0 to 1.
enum class GamepadAxis : std::uint8_t { LeftStickX, LeftStickY, RightStickX, RightStickY, LeftTrigger, RightTrigger };

}  // namespace engine
