#pragma once

#include "foundation/Prelude.h"

/// The bar that a game event's points fill.
class HUD_DAZ2023_FillBar : public Component {
public:
    static Handle<HUD_DAZ2023_FillBar> Instance() {
        PENDING();
        return nullptr;
    }
    void StartBlinkRecycle() { PENDING(); }
};
