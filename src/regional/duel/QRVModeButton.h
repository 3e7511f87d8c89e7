#pragma once

#include "foundation/Prelude.h"

/// The main menu's button for the event modes.
class QRVModeButton : public Component {
public:
    static void UpdateNotification() { PENDING(); }
};
