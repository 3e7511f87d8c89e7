#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

/// The regional server's clock.
namespace QRV::ServerTimeManager {

inline DateTime Now() {
    PENDING();
    return DateTime::Now();
}

}  // namespace QRV::ServerTimeManager
