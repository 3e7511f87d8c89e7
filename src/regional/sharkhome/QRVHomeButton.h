#pragma once

#include "foundation/Prelude.h"

/// The main menu's button for the shark home.
class QRVHomeButton : public Component {
public:
    static void UpdateNotification() { PENDING(); }
};
