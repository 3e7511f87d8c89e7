#pragma once

#include "foundation/Prelude.h"

/// The main menu's button for duels.
class QRVPVPButton : public Component {
public:
    void PutPropertyUIToManager() { PENDING(); }
};
