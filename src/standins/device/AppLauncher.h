#pragma once

namespace standins {

/// Plays the publisher's native helper, which finds and opens other apps. The device has an app once the stand-in
/// store has installed it; a store address opens that store's page of the app in the browser, an installed app opens
/// its own page.
void InstallAppLauncher();

}  // namespace standins
