#pragma once

#include "foundation/Prelude.h"

namespace Tarvo {

/// Scores one run for the current live event.
class LiveEventSession : public Object {
public:
    void EndSession() { PENDING(); }
    void PostScore() { PENDING(); }
    void AddCoins(int /*coins*/) { PENDING(); }
    void AddPoints(int64_t /*points*/) { PENDING(); }
};

}  // namespace Tarvo
