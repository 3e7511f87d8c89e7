#pragma once

namespace standins {

/// Plays the games client of the device's store account: it signs in a player of its own, gives a fresh server code
/// each time, and keeps scores and achievements for this run. It answers each request in a later frame.
void InstallPlayGames();

}  // namespace standins
