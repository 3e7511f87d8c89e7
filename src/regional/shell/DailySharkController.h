#pragma once

#include "engine/core/Enum.h"
#include "foundation/Prelude.h"

namespace QRV {

ENUM(GameMode, Init, PVE, PVP);

/// Keeps the daily shark tasks.
class DailySharkController : public Component {
public:
    static void fireGameOver(int /*coin*/, int64_t /*score*/, int /*second*/, int /*prey*/, int /*save*/,
                             int /*treasure*/, GameMode /*gameMode*/) {
        PENDING();
    }

private:
    void Awake() override { PENDING(); }

    REGISTERED(DailySharkController, Component);
};

}  // namespace QRV
