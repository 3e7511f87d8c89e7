#pragma once

/// Tells a measurer outside the process when each frame's picture reached the window, and what the late ones were
/// spent on, from the engine's timeline. When the environment names an open file in GULPY_TIMELINE (its descriptor's
/// number), the game records its timeline and writes to the file, for each picture that reached the window, in order (a
/// frame may show two):
///
///     shown SECONDS         SECONDS on the system's monotonic clock, which the measurer shares
///
/// and after the line of a picture that came more than GULPY_TIMELINE_LATE milliseconds (20 unless told) after the
/// one before, the parts of the frames since the one that showed that picture, as the timeline describes them, each
/// line begun with "| ". With no such variable it does nothing.
namespace startup::FrameTimes {

/// Once, before the first frame.
void Open();

}  // namespace startup::FrameTimes
