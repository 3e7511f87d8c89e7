#pragma once

#include "foundation/Prelude.h"

namespace Tarvo::Ftue {

/// After the first run, turns the carousel to the shark that can be had for watching videos, while it is still
/// locked.
namespace MakoWithAdsFtueLogic {

bool ShouldFocusOnMakoToBuyWithAds();
/// Starts the focus and does not wait for it.
void TryFocusOnMakoToBuyWithAdsDuringFtue();
/// Waits for the main menu with no popup over it, then focuses.
Task<> FocusOnMakoAsync();

}  // namespace MakoWithAdsFtueLogic

}  // namespace Tarvo::Ftue
