#pragma once

#include "foundation/Prelude.h"

/// On a shark: makes it starve faster the farther it dives below its safe depth.
class PressureHealthDrainer : public Component {
public:
    /// Also sets `ShouldFlashWarning`.
    float GetHealthDrainMultiplier();

    bool ShouldFlashWarning = false;
    std::string WarningText;  // a text key

    REGISTERED(PressureHealthDrainer, Component);
};
