#pragma once

#include "ui/framework/PopupManager.h"

/// The base of the regional studio's popups, which the popup manager keeps in a list of their own.
class StelwinUIPopup : public UIJoystickLayer {
public:
    void ShowPopup();
    void ClosePopup();
    /// False hides every other popup while this one is open.
    virtual bool noAffectedOther() const { return false; }

    EPopupType mPopupType{};

    REGISTERED(StelwinUIPopup, UIJoystickLayer);
};
