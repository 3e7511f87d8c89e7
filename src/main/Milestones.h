#pragma once

#include <optional>

#include "engine/core/Math.h"

/// Tells a measurer outside the process when a player could act, so that it can play as a player would. When the
/// environment names an open file in GULPY_MILESTONES (its descriptor's number), the game writes one line to it each
/// time one of these comes on screen, after a frame without it, and repeats a title or a popup every two seconds while
/// it stays there, for a click that came too soon:
///
///     title SECONDS X Y     a menu whose Play button takes clicks; X Y is that button's centre in window units
///     loading SECONDS 0 0   the run's loading screen
///     popup SECONDS X Y     in a run, a popup that holds it up until its button, at X Y, is pressed; elsewhere,
///                           a popup in the way of the next run, such as the results or an offer, and the button at
///                           X Y that takes it away; or a menu that stands in the place of the one with Play, and
///                           its button back
///     control SECONDS 0 0   the shark answers the player
///
/// SECONDS is the system's monotonic clock, which the measurer shares, at the moment that the frame's picture reached
/// the window. With no such variable it does nothing. A button is told once it moves slowly enough, for its size, that
/// a click at X Y, pressed in the next frame and let go a few frames later, still lands on it: at rest, or as a popup's
/// button pops in, since it takes clicks from the first.
namespace startup::Milestones {

/// Once, before the first frame.
void Open();
/// After each frame that has been shown.
void AfterFrame();

/// The button that `popup` tells, or would tell now, in screen pixels from the bottom left as input is given; none
/// while nothing stands in the way of the next run. Whether it stands still is the caller's to see.
std::optional<engine::Vector2> ButtonInTheWay();

}  // namespace startup::Milestones
