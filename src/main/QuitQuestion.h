#pragma once

namespace startup {

/// The back key in a menu leaves quitting to the operator, whose stand-in has no screen and quits at once. From now on
/// the player is asked first, so that one Escape too many does not close the window.
void AskBeforeQuitting();

}  // namespace startup
