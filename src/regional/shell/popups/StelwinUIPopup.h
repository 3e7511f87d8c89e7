#pragma once

#include "ui/framework/PopupManager.h"

namespace engine {
class Button;
}  // namespace engine

/// The base of the regional studio's popups, which the popup manager keeps in a list of their own.
class StelwinUIPopup : public UIJoystickLayer {
public:
    void ShowPopup();
    void ClosePopup();
    /// False hides every other popup while this one is open.
    virtual bool noAffectedOther() const { return false; }

    EPopupType mPopupType{};

protected:
    /// The button that the back key presses while this is the regional popup on top and shown: its close button,
    /// when it has one.
    virtual Handle<Button> BackKeyButton() const { return nullptr; }
    void Update() override;

    REGISTERED(StelwinUIPopup, UIJoystickLayer);
};
