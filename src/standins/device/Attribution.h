#pragma once

#include <string>

namespace standins {

/// Plays the Java side of the attribution SDK: it takes the player's id, the key and the app id, starts, and takes
/// named events and the currency. A frame after each start and event it posts a record of it, with the player's id and
/// the app id but never the key, to the attribution service of the settings, and pays no heed to the answer. Its
/// device id is drawn from the device's, so it stays the same for a data folder.
void InstallAttribution(const std::string& deviceId);

}  // namespace standins
