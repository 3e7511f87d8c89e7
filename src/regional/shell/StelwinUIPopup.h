#pragma once

#include "ui/framework/PopupManager.h"

/// The base of the regional studio's popups.
class StelwinUIPopup : public UIJoystickLayer {
public:
    void ShowPopup() {
        PENDING();
        PopupManager::Instance()->OnShowStelwinPopup(this);
    }
    void ClosePopup() {
        PENDING();
        PopupManager::Instance()->OnCloseStelwinPopup(this);
    }
    /// False hides every other popup while this one is open.
    virtual bool noAffectedOther() const { return false; }

    EPopupType mPopupType{};

    REGISTERED(StelwinUIPopup, UIJoystickLayer);
};
