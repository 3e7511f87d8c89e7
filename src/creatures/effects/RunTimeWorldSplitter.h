#pragma once

#include "foundation/Prelude.h"

/// Marks a piece of the world that exists on some device tiers only. `App` drops it on the others.
class RunTimeWorldSplitter : public Component {
public:
    bool low = true;
    bool medium = true;
    bool high = true;
    bool ultra = true;

    REGISTERED(RunTimeWorldSplitter, Component);
};
