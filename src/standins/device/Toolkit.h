#pragma once

#include <string>

namespace standins {

/// How the toolkit's country-and-time thread ends when the game joins it.
enum class ToolkitJoin {
    Prompt,  // at once
    Late,    // after two seconds of real time
    Never,   // never: the joining thread blocks for good
    Throw,   // with a Java exception
};

/// Plays the publisher's mobile toolkit: the device's id and user agent, the network's country ("CN") and time, and an
/// access token for each service environment, kept in the data folder.
void InstallToolkit(const std::string& deviceId);
void SetToolkitJoin(ToolkitJoin join);

}  // namespace standins
