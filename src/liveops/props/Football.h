#pragma once

#include "foundation/Prelude.h"

/// A ball that the shark can knock about.
class Football : public Component {
public:
    Football() { PENDING(); }
};
