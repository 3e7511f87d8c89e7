#pragma once

/// Warns, in a development build, of each shader compiled, model generated or piece of ground meshed while a run is
/// being played: all of that belongs to the loading screen, since it stalls the frame that does it.
namespace RunPreparationWatch {
void Start();
}  // namespace RunPreparationWatch
