#pragma once

/// Tells a measurer outside the process when a player could first act. When the environment names an open file in
/// GULPY_MILESTONES (its descriptor's number), the game writes one line to it the first time each of these is on
/// screen:
///
///     title SECONDS X Y     a menu whose Play button takes clicks; X Y is that button's centre in window units
///     loading SECONDS 0 0   the run's loading screen, after that title
///     popup SECONDS X Y     a popup that holds up a run until its button, at X Y, is pressed
///     control SECONDS       the shark answers the player
///
/// SECONDS is the system's monotonic clock, which the measurer shares. With no such variable it does nothing.
namespace startup::Milestones {

/// Once, before the first frame.
void Open();
/// After each frame that has been shown.
void AfterFrame();

}  // namespace startup::Milestones
