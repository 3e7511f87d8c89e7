#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

/// The main menu's button for the shark home.
class QRVHomeButton : public Component {
public:
    static bool IsModeEnabled() {
        PENDING();
        return false;
    }
    static inline SharkType minRadioUnlockSharkType = SharkType::hammerhead;
    static void UpdateNotification() { PENDING(); }
};
