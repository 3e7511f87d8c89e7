#pragma once

#include "foundation/Prelude.h"

/// The display during a run.
class UIHudManager : public Component {
public:
    /// Raised when the game should pause itself at the next chance.
    static inline bool AppWasPaused = false;
};
