#pragma once

#include "foundation/build/BuildPlatform.h"

/// Whether the game brings its developer tools: the debug panels, the consoles, the log window and the readouts.
namespace Tarvo::BuildPlatform {

/// Set before the game starts by `--development` (and by the launches that share it). Benches and scenarios that
/// run as a development build only for its bot leave it off, so that what they measure is what a player gets.
inline bool developerTools = false;

/// A shipped build never has them, whatever asked for them.
inline bool HasDeveloperTools() { return developerTools && IsDevelopment(); }

}  // namespace Tarvo::BuildPlatform
