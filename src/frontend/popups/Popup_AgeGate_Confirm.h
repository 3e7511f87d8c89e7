#pragma once

#include "ui/framework/UIPopup.h"

/// Confirms the age and the consents given on the age gate.
class Popup_AgeGate_Confirm : public UIPopup {
public:
    // What the consent reports say of the player's answers on this popup.
    static inline std::string mMetricsLinksChecked;
    static inline bool mMetricsOptionManagement = false;
};
