#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

/// The main menu's button for the event modes.
class QRVModeButton : public Component {
public:
    static bool IsModeEnabled() {
        PENDING();
        return false;
    }
    static inline SharkType minDAZUnlockSharkType = SharkType::hammerhead;
    static void UpdateNotification() { PENDING(); }
};
