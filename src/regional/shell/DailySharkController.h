#pragma once

#include "foundation/Prelude.h"

namespace QRV {

/// Keeps the daily shark tasks.
class DailySharkController : public Component {
    void Awake() override { PENDING(); }

    REGISTERED(DailySharkController, Component);
};

}  // namespace QRV
