#pragma once

#include "ui/framework/UIPopup.h"

/// Shows what a lost run had earned.
class Popup_GameRunRecovery : public UIPopup {
public:
    /// Tokens below 0 hide their row.
    void Setup(int64_t /*score*/, int /*seconds*/, int /*invadersKilled*/, int /*coins*/, int /*gems*/, int /*tokens*/,
               int /*multiplier*/) {
        PENDING();
    }

    REGISTERED(Popup_GameRunRecovery, UIPopup);
};
