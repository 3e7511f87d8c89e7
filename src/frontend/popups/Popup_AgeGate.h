#pragma once

#include "ui/framework/UIPopup.h"

/// Asks for the player's age.
class Popup_AgeGate : public UIPopup {
public:
    void Setup(int age, bool isConsole) { PENDING(); }
    int GetCurrentAge() const {
        PENDING();
        return -1;
    }

    static inline float m_timeSpentInPopup = 0;  // seconds, for the consent report
};
