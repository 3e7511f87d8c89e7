#pragma once

#include "engine/core/Color.h"
#include "ui/framework/UIJoystickLayer.h"

/// The base of every full-screen menu.
class UIMenu : public UIJoystickLayer {
public:
    virtual void OnMenuClosed();
    /// The last popup over this menu has closed.
    virtual void OnPopupsClosed() {}

    /// Asked before acting on a touch. An answer of false arms the click guard.
    bool IsMenuTouchBlocked();
    bool IsMenuTouchBlockedQRV() { return IsMenuTouchBlocked(); }

    Color mColorSelected = Color::FromRgb(0x00ffea);
    bool mIsSharkEvolving = false;

    REGISTERED(UIMenu, UIJoystickLayer);
};
