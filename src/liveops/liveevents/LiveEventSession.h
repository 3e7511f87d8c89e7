#pragma once

#include "foundation/Prelude.h"

namespace Tarvo {

/// Scores one run for the current live event.
class LiveEventSession : public Object {
public:
    void EndSession() { PENDING(); }
    void PostScore() { PENDING(); }
};

}  // namespace Tarvo
