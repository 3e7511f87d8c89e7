#pragma once

#include "foundation/Prelude.h"

/// The base of menus and popups. It owns the event system's selection while its screen is on top, and remembers which
/// control had the focus, for play by gamepad or keyboard.
class UIJoystickLayer : public Component {
public:
    Handle<GameObject> ButtonSelectedForJoystick() const;
    /// Selects while a gamepad or the keyboard is in use. With the mouse, the first navigation key will select it.
    void SetButtonSelectedForJoystick(const Handle<GameObject>& button);

    Handle<GameObject> ButtonSelectedByDefault() const { return ButtonSelectedForJoystick(); }
    /// Selects on every device.
    void SetButtonSelectedByDefault(const Handle<GameObject>& button);

    /// The remembered focus. It reads as empty, and cannot be set, unless a gamepad or the keyboard is in use.
    Handle<GameObject> ButtonFocusForJoystick() const;
    void SetButtonFocusForJoystick(const Handle<GameObject>& button);

    /// Whether an arrow, Space or Enter went down in this frame.
    static bool AnyKeyDown();
    /// The click guard: an answer of false arms it for the next few frames.
    static bool IsTouchBlocked();
    static bool HasGamepad();
    /// True with a gamepad and on a PC, where screens keep a focused control.
    static bool UsesFocus();

protected:
    void Update() override;

    Handle<GameObject> mButtonFocusForJoystick;
    bool mUsingKeyboardInAndroidPC = false;

private:
    bool IsNavigating() const { return HasGamepad() || mUsingKeyboardInAndroidPC; }
    bool IsCovered() const;
    Handle<GameObject> FocusToResume() const;

    REGISTERED(UIJoystickLayer, Component);
};
