#pragma once

#include "foundation/Prelude.h"

namespace Tarvo {

/// Shows a new player the shark that can be had for watching videos.
namespace MakoWithAdsFtueLogic {

inline void TryFocusOnMakoToBuyWithAdsDuringFtue() { PENDING(); }

}  // namespace MakoWithAdsFtueLogic

}  // namespace Tarvo
