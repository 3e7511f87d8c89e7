#pragma once

#include "foundation/Prelude.h"

/// Makes the shark's skin pulse with light.
class EmissionFading : public Component {
public:
    void SetBlink(bool /*blink*/) { PENDING(); }
};
