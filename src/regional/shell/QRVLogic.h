#pragma once

#include "engine/core/TimeSpan.h"
#include "foundation/Prelude.h"

namespace QRV {

/// Decides whether the player should be asked to rate the game.
class QRVLogic : public Component {
public:
    static constexpr TimeSpan RATE_ME_LATER = TimeSpan::FromTicks(24 * TimeSpan::kTicksPerHour);
    static constexpr int RATE_ME_POINTS_NEED = 25000;

    /// A yes is reported; this edition opens no popup for it.
    static bool RateMe(Action<> rateMePopupClosed = nullptr);

    REGISTERED(QRVLogic, Component);
};

}  // namespace QRV
